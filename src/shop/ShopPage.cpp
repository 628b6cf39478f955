#include "shop/ShopPage.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/ShopCars.h"
#include "shop/ShopControls.h"
#include "shop/ShopScreen.h"
#include "shop/UIShopItem.h"

void ShopPage::Awake() {
    GetShop();
}

ShopScreen* ShopPage::GetShop() {
    if (!Shop) Shop = GetComponentInParent<ShopScreen>();
    return Shop;
}

void ShopPage::SetActive() {
    ShopScreen* shop = GetShop();
    if (!shop) return;
    if (shop->Title) shop->Title->SetText(Name);
    if (TabBg && !shop->TabBgColors.empty()) TabBg->SetColor(shop->TabBgColors[0]);
    SelectedItemIdx = GetCurrent();
    itemStartIdx = 0;
    for (int start = 0; start <= ItemCount(); start += CellCount)
        if (SelectedItemIdx >= start && SelectedItemIdx < start + CellCount) {
            itemStartIdx = start;
            break;
        }
    RefreshPagePoints();
}

void ShopPage::SetInactive() {
    ShopScreen* shop = GetShop();
    if (TabBg && shop && shop->TabBgColors.size() > 1) TabBg->SetColor(shop->TabBgColors[1]);
}

void ShopPage::RefreshPage() {
    ShopScreen* shop = GetShop();
    if (!shop) return;
    for (size_t i = 0; i < shop->ShopItems.size(); ++i) {
        UIShopItem* cell = shop->ShopItems[i];
        if (!cell) continue;
        int idx = itemStartIdx + int(i);
        bool shown = idx < ItemCount();
        cell->GetGameObject().SetActive(shown);
        if (shown) FillCell(*cell, idx);
    }
}

void ShopPage::LastPage() {
    if (itemStartIdx <= 0) return;
    itemStartIdx = itemStartIdx < 7 ? 0 : itemStartIdx - CellCount;
    RefreshPage();
    RefreshPagePoints();
}

void ShopPage::NextPage() {
    if (itemStartIdx + CellCount >= ItemCount()) return;
    itemStartIdx += CellCount;
    RefreshPage();
    RefreshPagePoints();
}

void ShopPage::RefreshPagePoints() {
    ShopScreen* shop = GetShop();
    if (!shop) return;
    int pages = (ItemCount() + CellCount - 1) / CellCount;
    for (size_t i = 0; i < shop->PagePoints.size(); ++i)
        if (shop->PagePoints[i]) shop->PagePoints[i]->SetActive(pages > 1 && int(i) < pages);
    for (size_t i = 0; i < shop->PageSelectPoints.size(); ++i)
        if (shop->PageSelectPoints[i])
            shop->PageSelectPoints[i]->SetActive(int(i) == itemStartIdx / CellCount);
}

void ShopPage::OnClickTab() {
    if (ShopScreen* shop = GetShop()) shop->SetPage(this);
}

void ShopPage::OnSelect(UIShopItem* item) {
    ShopScreen* shop = GetShop();
    if (!shop || !item) return;
    auto& cells = shop->ShopItems;
    auto it = std::find(cells.begin(), cells.end(), item);
    if (it == cells.end()) return;
    // Deselect first and set the index before selecting, so that the buttons and the current mark
    // end up describing the chosen item.
    for (UIShopItem* cell : cells)
        if (cell && cell != item) cell->SetSelect(false);
    SelectedItemIdx = itemStartIdx + int(it - cells.begin());
    item->SetSelect(true);
}

void ShopPage::RefreshCurrent() {
    ShopScreen* shop = GetShop();
    if (!shop) return;
    for (UIShopItem* cell : shop->ShopItems)
        if (cell && cell->GetGameObject().ActiveSelf()) cell->RefreshCurrentMark();
}

int ShopPage_Car::ItemCount() {
    return Data ? Data->Count() : 0;
}
int ShopPage_Car::GetCurrent() {
    return Data ? Data->GetCurrent() : 0;
}
ShopData* ShopPage_Car::Catalogue() {
    return Data;
}

void ShopPage_Car::SetActive() {
    ShopPage::SetActive();
    if (ShopScreen* shop = GetShop()) shop->HideControlsPreview();
    RefreshPage();
}

void ShopPage_Car::FillCell(UIShopItem& cell, int idx) {
    cell.SetData(this, Data, &Data->DataList[size_t(idx)]);
}

int ShopPage_Colours::ItemCount() {
    return m_ShopCarData ? int(m_ShopCarData->Colours.size()) : 0;
}

int ShopPage_Colours::GetCurrent() {
    m_ShopCarData = nullptr;
    if (Data && PageCar) {
        int car = PageCar->SelectedItemIdx;
        if (car < 0 || car >= Data->Count()) car = Data->GetCurrent();
        if (car >= 0 && car < Data->Count()) m_ShopCarData = &Data->DataList[size_t(car)];
    }
    return m_ShopCarData ? m_ShopCarData->GetCurrentColour() : 0;
}

ShopData* ShopPage_Colours::Catalogue() {
    return Data;
}

void ShopPage_Colours::SetActive() {
    ShopPage::SetActive();
    if (ShopScreen* shop = GetShop()) shop->HideControlsPreview();
    RefreshPage();
}

void ShopPage_Colours::FillCell(UIShopItem& cell, int idx) {
    cell.SetData(this, Data, m_ShopCarData, &m_ShopCarData->Colours[size_t(idx)]);
}

int ShopPage_Controls::ItemCount() {
    return Data ? Data->Count() : 0;
}
int ShopPage_Controls::GetCurrent() {
    return Data ? Data->GetCurrent() : 0;
}
ShopData* ShopPage_Controls::Catalogue() {
    return Data;
}

void ShopPage_Controls::SetActive() {
    ShopPage::SetActive();
    if (ShopScreen* shop = GetShop()) shop->ShowControlsPreview();
    RefreshPage();
}

void ShopPage_Controls::FillCell(UIShopItem& cell, int idx) {
    cell.SetData(this, Data, &Data->DataList[size_t(idx)]);
}

ENGINE_REGISTER_TYPE(ShopPage, void, "ShopPage") {
    type.Field("Name", &ShopPage::Name);
    type.Field("TabBg", &ShopPage::TabBg);
    type.Operation("OnClickTab", &ShopPage::OnClickTab);
    type.Operation("LastPage", &ShopPage::LastPage);
    type.Operation("NextPage", &ShopPage::NextPage);
}

ENGINE_REGISTER_TYPE(ShopPage_Car, ShopPage, "ShopPage_Car") {
    type.Field("Data", &ShopPage_Car::Data);
}

ENGINE_REGISTER_TYPE(ShopPage_Colours, ShopPage, "ShopPage_Colours") {
    type.Field("PageCar", &ShopPage_Colours::PageCar);
    type.Field("Data", &ShopPage_Colours::Data);
}

ENGINE_REGISTER_TYPE(ShopPage_Controls, ShopPage, "ShopPage_Controls") {
    type.Field("Data", &ShopPage_Controls::Data);
}
