/*
 * Holds the dialog's state for the process: Show raises it, Answer lowers it and sets the consent
 * level.
 */
#include "platform/ads/ConsentDialog.h"

#include "platform/ads/AdMediationSdk.h"

namespace platform {

namespace {

struct State {
    bool showing = false;
    int shown = 0;
    int level = AdMediationSdk::kConsentUnknown;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

bool ConsentDialog::IsShowing() {
    return S().showing;
}

void ConsentDialog::Answer(bool personalized) {
    // An answer with no dialog up is ignored, so it cannot change the level.
    if (!S().showing) return;
    S().showing = false;
    S().level = personalized ? AdMediationSdk::kConsentPersonalized : AdMediationSdk::kConsentNonPersonalized;
}

int ConsentDialog::TimesShown() {
    return S().shown;
}

int ConsentDialog::Level() {
    return S().level;
}

void ConsentDialog::Show() {
    // Asking again while it is up does not count as another showing.
    if (S().showing) return;
    S().showing = true;
    ++S().shown;
}

void ConsentDialog::Reset() {
    S() = State{};
}

}  // namespace platform
