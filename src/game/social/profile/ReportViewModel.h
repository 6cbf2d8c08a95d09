#pragma once

#include "game/online/profile/VorlanProfile.h"
#include "game/ui/Popup.h"

#include "services/playfab/PlayFabError.h"

namespace Vorlan {

class Button;
class Dropdown;
class InputField;
class Text;

/// Why a player is reported: the report dropdown's entries, the first of which is none.
enum class ReportReason { None = 0, Option1 = 1, Option2 = 2, Option3 = 3 };

/// Reports another player to the moderators, with a reason to choose and a comment.
class ReportViewModel : public Popup {
public:
    void Describe(Fields& fields) override;

    void Show(VorlanProfilePtr profile);
    void OnDropdownChanged();
    void UpdateReasonText(std::string_view term);
    void ReportPlayer();
    void OnSuccessReport();
    void OnFailReport(PlayFab::ErrorCode code);

    ReportReason ChosenReason() const { return _chosenReason; }

private:
    Ref<Text> _reportTitle;
    Ref<Text> _reportHeaderText;
    Ref<Text> _reportButtonText;
    Ref<Text> _userPlaceholderText;
    Ref<Dropdown> _reportDropdown;
    Ref<Button> _reportButton;
    Ref<InputField> _userTextInputfield;
    VorlanProfilePtr _playerToReport;
    ReportReason _chosenReason = ReportReason::None;
    std::string _reportedPlayerName;
    std::string _reportAdditionalInfo;
};

} // namespace Vorlan
