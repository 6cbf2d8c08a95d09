#pragma once

#include "engine/base/DateTime.h"
#include "shared/VorlanTitleData.h"

#include <string>

namespace Vorlan {
class Text;
}

/// The texts that the mail screens show for a message.
namespace Vorlan::MailText {

/// The text in the current language, or in English when the message has none in it.
std::string Translated(const ClientServerShared::VTDTranslatedText& text);
/// How long ago the message was sent, in the current language.
std::string TimeSent(const ClientServerShared::VTDMailMessage& message);
/// Writes the message's title, text and time into whichever of the three texts there are.
void Show(const ClientServerShared::VTDMailMessage& message, Text* title, Text* text, Text* time);

} // namespace Vorlan::MailText
