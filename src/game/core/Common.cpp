/*
 * Holds small shared helpers: layer changes over an object tree, soft keyboard measurements and a
 * CSV writer. Both derived keyboard heights go through GetNativeKeyboardHeight, which returns 0
 * here, so they come out as 0 as well.
 */
#include "game/core/Common.h"

#include "engine/Engine.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/platform/Display.h"

namespace Vorlan {

VORLAN_COMPONENT(CsvReadWrite);
VORLAN_COMPONENT(PersistentObject);
VORLAN_COMPONENT(TestCompression);
VORLAN_COMPONENT(ViewModelLocator);

void Common::SetLayerRecursively(SceneObject& object, int layer) {
    for (SceneObject* each : object.Subtree())
        each->SetLayer(Layer{layer});
}

int MobileUtilities::GetNativeKeyboardHeight(bool) { return 0; }

float MobileUtilities::GetKeyboardHeightRatio(bool includeInput) {
    const float screen = Display::Exists() ? Display::Size().y : 0;
    if (screen <= 0)
        return 0;
    return Clamp01(float(GetNativeKeyboardHeight(includeInput)) / screen);
}

int MobileUtilities::GetRelativeKeyboardHeight(float rectHeight, float screenHeight,
                                               bool includeInput) {
    if (screenHeight <= 0 || rectHeight <= 0)
        return 0;
    // Divides by the screen units per rectangle unit: a keyboard of 300 on a screen 1200 high, for
    // a rectangle 600 high, gives 300 / 2 = 150.
    return int(float(GetNativeKeyboardHeight(includeInput)) / (screenHeight / rectHeight));
}

std::string CsvReadWrite::GetPath() const {
    // Inside the data directory, not beside it under a glued-on name.
    return Engine::DataDirectory() + "/" + std::string(cFileName);
}

bool CsvReadWrite::Save(const std::vector<std::vector<std::string>>& rowData) const {
    std::string text;
    for (const std::vector<std::string>& row : rowData)
        text += Strings::Join(row, ",") + "\n";
    // Rows already end in a newline, so the file closes with an empty line: rows "a,b" and "c"
    // become "a,b\nc\n\n".
    return Files::Write(GetPath(), text + "\n");
}

} // namespace Vorlan
