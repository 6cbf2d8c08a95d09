/*
 * Picks the wording that mail screens show, falling back to English and then to an empty text, and
 * writes it into the widgets that exist.
 */
#include "game/economy/mail/MailText.h"

#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "game/core/DateTimeUtils.h"

namespace Vorlan::MailText {

std::string Translated(const ClientServerShared::VTDTranslatedText& text) {
    const std::optional<std::string>& translated =
        text.GetTranslation(Localization::CurrentLanguageName());
    // A translation that is present but empty counts as missing, so the English text is used.
    if (translated && !translated->empty())
        return *translated;
    return text.English.value_or("");
}

std::string TimeSent(const ClientServerShared::VTDMailMessage& message) {
    // A time that cannot be put into words gives an empty text.
    return DateTimeUtils::GetPrettyDateLocalized(message.TimeSent.Time).value_or("");
}

void Show(const ClientServerShared::VTDMailMessage& message, Text* title, Text* text, Text* time) {
    if (title)
        title->SetText(Translated(message.Title));
    if (text)
        text->SetText(Translated(message.Message));
    if (time)
        time->SetText(TimeSent(message));
}

} // namespace Vorlan::MailText
