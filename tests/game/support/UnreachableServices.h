#pragma once

#include "engine/base/Files.h"

#include <string>

namespace Vorlan::Testing {

/// Points every outside service of the game at a closed port of this machine, so that each
/// request fails at once and only the stand-ins and local records matter to a test.
inline bool WriteUnreachableServices(const std::string& dataDirectory) {
    return Files::Write(dataDirectory + "/services.json",
                        R"({"type": "ServicesConfig", "timeoutSeconds": 1,
                            "playFab": {"endpoint": "http://127.0.0.1:9"},
                            "pubNub": {"endpoint": "http://127.0.0.1:9"},
                            "cognito": {"endpoint": "http://127.0.0.1:9"},
                            "kinesis": {"endpoint": "http://127.0.0.1:9"},
                            "mixpanel": {"endpoint": "http://127.0.0.1:9"},
                            "remoteConfig": {"endpoint": "http://127.0.0.1:9"},
                            "facebookGraph": {"endpoint": "http://127.0.0.1:9"},
                            "connectivity": {"url": "http://127.0.0.1:9/"}})");
}

} // namespace Vorlan::Testing
