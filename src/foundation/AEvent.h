#pragma once
// Commands a menu can run: AEvent is the base with one operation, Run. The rating event opens the
// app's page in the store; the others are kept for menus that name them and do nothing.

#include <string>

class AEvent {
  public:
    virtual ~AEvent() = default;
    virtual void Run() = 0;
};

class StartGameSoloEvent : public AEvent {
  public:
    void Run() override {}
};

class StartGameVersusEvent : public AEvent {
  public:
    void Run() override {}
};

class GotoShopEvent : public AEvent {
  public:
    void Run() override {}
};

class ShowRankEvent : public AEvent {
  public:
    void Run() override {}
};

class RateEvent : public AEvent {
  public:
    // The store's app-details address for this app.
    static std::string StoreUrl();
    void Run() override;
};
