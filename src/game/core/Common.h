#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Vorlan {

/// Small helpers that several parts of the game share.
namespace Common {

/// Puts the object and every descendant, inactive ones too, on `layer`, as a model placed into
/// a render environment must be.
void SetLayerRecursively(SceneObject& object, int layer);

} // namespace Common

/// The soft keyboard's height, for panels that rise above it. A device without one, as the
/// desktop is, reports 0.
namespace MobileUtilities {

int GetNativeKeyboardHeight(bool includeInput);
/// The height as a share of the display's, 0 to 1.
float GetKeyboardHeightRatio(bool includeInput);
/// The height in the units of a rectangle `rectHeight` high on a screen `screenHeight` high.
int GetRelativeKeyboardHeight(float rectHeight, float screenHeight, bool includeInput);

} // namespace MobileUtilities

/// Writes rows of cells as a CSV file in the data directory.
class CsvReadWrite : public Component {
public:
    static constexpr std::string_view cFileName = "Saved_data.csv";

    bool Save(const std::vector<std::vector<std::string>>& rowData) const;
    std::string GetPath() const;
};

// Markers that scene objects carry; nothing looks them up.
class PersistentObject : public Component {};
class TestCompression : public Component {};
class ViewModelLocator : public Component {};

} // namespace Vorlan
