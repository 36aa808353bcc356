/*
 * Shows one message box of the host, chosen by `kind`, and hands back the answer where that box
 * gives one. The text is the ready message if there is one, and otherwise what `LocaleString`
 * makes of the key.
 */
#include "common/aif/AifAlert.h"

#include "common/aif/AifLocaleString.h"
#include "common/aif/AifSuite.h"
#include "common/host/Diagnostics.h"
#include "platform/suites/UserSuite.h"

namespace aif {

int32_t Alert::Show() const {
  const ai::UnicodeString shown =
      message.IsEmpty() ? LocaleString(text).ToUnicodeString() : message;
  const Suite<AIUserSuite> user;
  // Without the user suite no box appears, and the caller gets the same result as for a box
  // without an answer.
  if (!VERIFY(user)) return kNoAnswer;

  switch (kind) {
    case 0:
      return user->ShowAlert0(shown.Address(), 0, text.c_str());
    case 1:
      user->ShowAlert1(shown.Address(), text.c_str());
      break;
    case 2:
      user->ShowAlert2(shown.Address(), text.c_str());
      break;
    case 3:
      return user->ShowAlert3(shown.Address());
    case 4:
      return user->ShowAlert4(shown.Address());
    case kError:
      user->ShowError(shown.Address());
      break;
    case kNotice:
      user->ShowNotice(shown.Address());
      break;
    default:
      break;
  }
  return kNoAnswer;
}

}  // namespace aif
