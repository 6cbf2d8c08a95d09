#pragma once

#include "engine/base/Color.h"
#include "engine/content/Template.h"
#include "game/ui/Popup.h"

namespace Vorlan {

class Image;
class LanguagePopupViewModel;
class RectTransform;
class ScrollRect;
class Text;

/// One language's row in the language popup: its name in the language the game now speaks, its
/// flag, and the highlight when it is the current language.
class LanguageButton : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(std::string languageName, LanguagePopupViewModel& popup);
    void UpdateButtonColours();
    /// Bound to its button: switches the game to this language and remembers it.
    void OnPressed();

    Ref<Image> ButtonImage() const { return _buttonImage; }
    void SetButtonImage(Ref<Image> image) { _buttonImage = std::move(image); }
    bool ActiveButton() const { return _activeButton; }
    const std::string& LanguageCode() const { return _languageCode; }

private:
    Ref<Text> _buttonText;
    Ref<Image> _buttonImage;
    Ref<Text> _flagImage;
    Color _on{0.49f, 0.77f, 0.42f, 1};
    Color _off{1, 1, 1, 1};
    bool _activeButton = false;
    std::string _languageName;
    std::string _languageCode;
    Ref<LanguagePopupViewModel> _languagePopupViewModel;
};

/// The popup that lists every language the game speaks, one button each, with the current one
/// lit and scrolled into view.
class LanguagePopupViewModel : public Popup {
public:
    void Describe(Fields& fields) override;

    void ShowPopup() override;
    void Show() override;
    void FillLanguages();
    void UpdateButtonColours();
    void UpdateScrollPos();
    void SnapTo(RectTransform& target);

    const std::vector<Ref<LanguageButton>>& LanguageButtons() const { return _languageButtons; }

private:
    Routine ClampWhileSnappingRoutine();

    std::vector<Ref<LanguageButton>> _languageButtons;
    Template<LanguageButton> _buttonPrefab;
    Ref<SceneObject> _buttonContainer;
    Ref<ScrollRect> _scrollRect;
    Ref<RectTransform> _contentPanel;
};

} // namespace Vorlan
