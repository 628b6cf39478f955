#pragma once
// The stand-in of the mediation SDK's consent dialog for users in the EU: the SDK shows it when asked
// and it stays up until answered. The answer becomes the SDK's consent level, so the dialog is asked
// for once per run at most. A window front end may draw it; headless, nobody answers it.

namespace platform {

class ConsentDialog {
  public:
    static bool IsShowing();
    // The viewer's choice; personalised ads or not.
    static void Answer(bool personalized);
    // How many times the dialog has been shown this run.
    static int TimesShown();
    // The SDK's consent level: undetermined until the dialog is answered.
    static int Level();

  private:
    friend class AdMediationSdk;
    static void Show();
    static void Reset();
};

}  // namespace platform
