/*
 * Gives the device a random id that is read back from a file in the data folder, or made and
 * stored there when the file is missing or holds something else, along with a fixed name and
 * system.
 */
#include "services/device/DeviceIdentity.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <openssl/rand.h>

namespace Vorlan::DeviceIdentity {
namespace {

// Only lowercase digits pass, the form that `UniqueId` writes.
bool IsId(std::string_view text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == text.npos;
}

} // namespace

std::string UniqueId(const std::string& dataDirectory) {
    const std::string path = dataDirectory + "/device-id";
    if (const std::optional<std::string> stored = Files::Read(path)) {
        // Trimming lets a file that ends in a line break still count.
        const std::string_view id = Strings::Trim(*stored);
        if (IsId(id))
            return std::string(id);
        Log::Error("[DeviceIdentity] The stored device id is not one; making a new one");
    }
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        throw std::runtime_error("The system has no random bytes to give");
    static constexpr char digits[] = "0123456789abcdef";
    std::string id;
    // Each byte gives two digits, high half first: 0xA7 becomes "a7", so 16 bytes make the 32 that
    // `IsId` asks for.
    for (const unsigned char byte : bytes) {
        id += digits[byte >> 4];
        id += digits[byte & 15];
    }
    Files::Write(path, id);
    return id;
}

std::string DeviceName() { return "Vorlan Phone"; }

std::string OperatingSystem() { return "Linux"; }

} // namespace Vorlan::DeviceIdentity
