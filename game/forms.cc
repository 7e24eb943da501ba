#include "game/forms.h"

#include "platform/application.h"
#include "platform/focus_ring.h"

namespace reki {

Forms::ApplicationStart::ApplicationStart() {
  InstallFocusRing();
  SetApplicationTitle(QStringLiteral("Rekiplus"));
}

Forms::Forms() {
  RekitoSpelForm.AttachDialogs(&HelpBox, &MessageForm);
}

}  // namespace reki
