#pragma once
// Shows a short toast text over the game: the ad logger's optional echo and anything else that
// wants a brief message. A plain object made on first use of Instance(); the ad orchestrator calls
// Init() at start-up. Each request carries its own text to the UI-thread step, so two quick toasts
// show two texts.

#include <string>

class ToastMessage {
  public:
    static ToastMessage& Instance();

    void Init();
    void showToastOnUiThread(const std::string& toastString);

  private:
    ToastMessage() = default;
    void ShowToast(const std::string& text);

    bool m_hasActivity = false;
};
