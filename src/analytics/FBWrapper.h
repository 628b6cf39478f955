#pragma once
// The social SDK's analytics module: reports that the app was opened and switches advertiser
// tracking on, initialising the SDK first when needed. Started by Analysis; nothing depends on it,
// so a failure is only logged.

#include "analytics/Analysis.h"

class FBWrapper : public AnalysisModule {
  public:
    void Init() override;

  private:
    static void InitCallback();
    static void OnHideUnity(bool isGameShown);
};
