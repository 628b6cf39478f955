/*
 * Gives the screen one view of three kinds of item list, chosen by the Catalogue text. SetActive
 * has to run before the page is read: it picks the car for a colours page, then the selection and
 * the window of six. LastPage and NextPage move only the window, leaving the selection alone, and
 * announce the move through onPaged.
 */
#include "shop/ShopPage.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/ShopCars.h"
#include "shop/ShopControls.h"

ShopType ShopPage::Type() const {
    if (Catalogue == "Colours") return ShopType::Colour;
    if (Catalogue == "Controls") return ShopType::Control;
    // Any other text, a misspelt one included, counts as the outfits.
    return ShopType::Car;
}

ShopData* ShopPage::Data() const {
    if (Type() == ShopType::Control) return Controls;
    // Colours share the cars' catalogue, since they are stored inside their car's record.
    return Cars;
}

ShopCarData* ShopPage::Car() const {
    return Type() == ShopType::Colour ? m_car : nullptr;
}

int ShopPage::ItemCount() const {
    switch (Type()) {
        case ShopType::Car:
            return Cars ? Cars->Count() : 0;
        case ShopType::Colour:
            return m_car ? int(m_car->Colours.size()) : 0;
        case ShopType::Control:
            return Controls ? Controls->Count() : 0;
    }
    return 0;
}

ShopItemData* ShopPage::Item(int idx) const {
    // ItemCount is 0 while the catalogue or the car is missing, so this range test also guards the
    // pointers used below.
    if (idx < 0 || idx >= ItemCount()) return nullptr;
    switch (Type()) {
        case ShopType::Car:
            return &Cars->DataList[size_t(idx)];
        case ShopType::Colour:
            return &m_car->Colours[size_t(idx)];
        case ShopType::Control:
            return &Controls->DataList[size_t(idx)];
    }
    return nullptr;
}

int ShopPage::GetCurrent() const {
    switch (Type()) {
        case ShopType::Car:
            return Cars ? Cars->GetCurrent() : 0;
        case ShopType::Colour:
            return m_car ? m_car->GetCurrentColour() : 0;
        case ShopType::Control:
            return Controls ? Controls->GetCurrent() : 0;
    }
    return 0;
}

void ShopPage::SetActive() {
    if (Type() == ShopType::Colour) {
        // The colours of the car picked on the outfits page, else of the worn one.
        m_car = nullptr;
        if (Cars && Cars->Count() > 0) {
            int car = PageCar ? PageCar->SelectedItemIdx : -1;
            // The outfits page holds -1 until it has first been active; the worn car then stands
            // in.
            if (car < 0 || car >= Cars->Count()) car = Cars->GetCurrent();
            m_car = &Cars->DataList[size_t(car)];
        }
    }
    // On a colours page this reads m_car, so the car must be settled first.
    SelectedItemIdx = GetCurrent();
    itemStartIdx = 0;
    // Finds the window holding the selection: with item 8 current, 0 to 5 misses and 6 to 11
    // matches, so itemStartIdx becomes 6.
    for (int start = 0; start <= ItemCount(); start += CellCount)
        if (SelectedItemIdx >= start && SelectedItemIdx < start + CellCount) {
            itemStartIdx = start;
            break;
        }
}

void ShopPage::LastPage() {
    if (itemStartIdx <= 0) return;
    // Window starts are multiples of six, so below 7 only the second window is left and it goes
    // back to 0.
    itemStartIdx = itemStartIdx < 7 ? 0 : itemStartIdx - CellCount;
    onPaged.Invoke(*this);
}

void ShopPage::NextPage() {
    // Stops at the last window, which may be partly filled: with 13 items, 6 moves on to 12, where
    // 12 + 6 reaches past 13 and paging ends.
    if (itemStartIdx + CellCount >= ItemCount()) return;
    itemStartIdx += CellCount;
    onPaged.Invoke(*this);
}

void ShopPage::OnClickTab() {
    onClickTab.Invoke(*this);
}

ENGINE_REGISTER_TYPE(ShopPage, void, "ShopPage") {
    type.Field("Name", &ShopPage::Name);
    type.Field("TabBg", &ShopPage::TabBg);
    type.Field("TabLabel", &ShopPage::TabLabel);
    type.Field("Catalogue", &ShopPage::Catalogue);
    type.Field("Cars", &ShopPage::Cars);
    type.Field("Controls", &ShopPage::Controls);
    type.Field("PageCar", &ShopPage::PageCar);
    type.Operation("OnClickTab", &ShopPage::OnClickTab);
    type.Operation("LastPage", &ShopPage::LastPage);
    type.Operation("NextPage", &ShopPage::NextPage);
}
