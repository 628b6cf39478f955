#pragma once
// A page of the shop screen, reached by its tab: one catalogue shown six items at a time, with
// paging by swipe and page dots. The same page serves the outfits, the colours of the outfit chosen
// on the outfits page, and the control sets; Catalogue in the content says which. The page keeps
// what it shows (its items, the selected one, the first one on screen) and tells the screen, which
// owns the cells, when that changes.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "shop/ShopType.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class ShopCars;
class ShopCarData;
class ShopControls;
class ShopData;
class ShopItemData;

class ShopPage : public engine::Component {
  public:
    static constexpr int CellCount = 6;

    std::string Name;
    engine::Image* TabBg = nullptr;
    // The tab's caption, coloured to match its background.
    engine::Text* TabLabel = nullptr;
    // "Cars", "Colours" (of the car selected on PageCar) or "Controls".
    std::string Catalogue = "Cars";
    ShopCars* Cars = nullptr;
    ShopControls* Controls = nullptr;
    ShopPage* PageCar = nullptr;
    int SelectedItemIdx = -1;
    int itemStartIdx = 0;

    // The tab was pressed; the screen makes this page current.
    engine::Event<ShopPage&> onClickTab;
    // The items on screen changed (another window of six); the screen refills its cells.
    engine::Event<ShopPage&> onPaged;

    ShopType Type() const;
    int ItemCount() const;
    ShopItemData* Item(int idx) const;
    // The catalogue whose stored text a change of this page's items writes.
    ShopData* Data() const;
    // For colours: the car whose colours are shown.
    ShopCarData* Car() const;
    int GetCurrent() const;

    // Selects the current item and the window of six that holds it.
    void SetActive();
    void LastPage();
    void NextPage();
    // Pages, counted from 0, and the page on screen.
    int PageCount() const { return (ItemCount() + CellCount - 1) / CellCount; }
    int ShownPage() const { return itemStartIdx / CellCount; }
    void OnClickTab();

  private:
    // For colours, the car they belong to; refreshed when the page becomes active.
    ShopCarData* m_car = nullptr;
};
