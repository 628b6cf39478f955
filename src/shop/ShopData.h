#pragma once
// Base of the shop's catalogues (ShopCars, ShopControls): a content data asset whose items' state
// (current, locked, videos watched) is stored as one JSON text under the catalogue's key in the
// preference store. The catalogue initialises once before the shop or the player's outfit first
// reads it; the stored text changes when an item is bought, paid with videos or chosen.

#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/prefs/PreferenceStore.h"
#include "shop/ShopItemData.h"

class ShopData : public engine::DataAsset {
  public:
    struct SaveData {
        std::vector<ShopItemData::Save> Datas;
    };

    SaveData m_save;

    virtual int Count() const = 0;
    virtual void Save() = 0;
    virtual void Init() = 0;
    virtual void SetCurrent(int idx) = 0;
    // Reads the stored text under sname into m_save; a text that does not parse is logged and gives
    // an empty state, so the catalogue starts from its content values.
    void Load(const std::string& sname);
    // Init the first time only: the asset is shared by every screen of the run.
    void InitOnce();
    bool IsInited() const { return m_inited; }

    static SaveData Parse(const std::string& text, const std::string& sname);
    static std::string ToJson(const SaveData& save);

  protected:
    // The steps both catalogues share: number the items, load their records, unlock item 0, make
    // the last used item current and store the result.
    template <typename Item>
    void InitItems(std::vector<Item>& items, const std::string& key) {
        m_inited = true;
        auto batch = BeginBatch();
        Load(key);
        int current = 0;
        for (size_t i = 0; i < items.size(); ++i) {
            items[i].Index = int(i);
            if (i < m_save.Datas.size()) items[i].Load(m_save.Datas[i]);
            items[i].Settle();
            if (i == 0) items[i].Lock = false;
            if (items[i].Used) current = int(i);
        }
        SetCurrent(current);
        Save();
    }
    template <typename Item>
    void SaveItems(const std::vector<Item>& items, const std::string& key) {
        m_save.Datas.clear();
        for (const Item& item : items) m_save.Datas.push_back(item.GetSave());
        Store(key);
    }
    template <typename Item>
    static void SetUsed(std::vector<Item>& items, int idx) {
        for (size_t i = 0; i < items.size(); ++i) items[i].Used = int(i) == idx;
    }
    template <typename Item>
    static int FirstUsed(const std::vector<Item>& items) {
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].Used) return int(i);
        return 0;
    }

    // The catalogue's record and the profile values it sets (the outfit) are written together.
    static engine::PreferenceStore::Batch BeginBatch();

  private:
    void Store(const std::string& key);
    bool m_inited = false;
};
