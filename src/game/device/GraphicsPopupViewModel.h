#pragma once

#include "game/device/GraphicsController.h"
#include "game/ui/Popup.h"

namespace Vorlan {

class GraphicsButton;
class Image;
class Text;
class VibrationController;

/// The popup that picks the drawing quality: one button a level, the current one lit.
class GraphicsPopupViewModel : public Popup {
public:
    void Describe(Fields& fields) override;

    void ShowPopup() override;
    /// Lights the button of the level in force.
    void UpdateStates();
    void InitButtons();

private:
    Ref<GraphicsButton> _ultraGraphicsButton;
    std::vector<Ref<GraphicsButton>> _graphicsButtons;
    Ref<GraphicsController> _graphicsController;
};

/// One quality level's button in the graphics popup.
class GraphicsButton : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(GraphicsPopupViewModel& viewmodel);
    /// Bound to the button: sets its level.
    void OnPressed();
    void UpdateButtonStates();
    Ref<Image> ButtonImage() const { return _buttonImage; }
    GraphicsController::GraphicsQuality Quality() const { return _buttonGraphicsQuality; }

private:
    GraphicsController::GraphicsQuality _buttonGraphicsQuality =
        GraphicsController::GraphicsQuality::Medium;
    Ref<Text> _buttonText;
    Ref<Image> _buttonImage;
    Color _on{0.49f, 0.77f, 0.42f, 1};
    Color _off{0.65f, 0.6f, 0.57f, 1};
    Ref<GraphicsPopupViewModel> _graphicsPopupViewmodel;
    Ref<GraphicsController> _graphicsController;
    Ref<VibrationController> _vibrationController;
};

} // namespace Vorlan
