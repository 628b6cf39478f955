#pragma once
// What a shop cell asks of the screen that owns it: a tap on the cell, and a change of the cell's
// item (bought, paid with videos, made current) that the other cells and the buttons must show.
// The screen also keeps the one rewarded-video request the shop may have at a time.

class UIShopItem;

class ShopCellHost {
  public:
    virtual void OnCellClicked(UIShopItem& cell) = 0;
    virtual void OnCellChanged(UIShopItem& cell) = 0;
    // False while a video request is in flight; true, and the request is noted, otherwise.
    virtual bool BeginVideoRequest() = 0;
    virtual void EndVideoRequest() = 0;

  protected:
    ~ShopCellHost() = default;
};
