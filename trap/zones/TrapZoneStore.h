// A document's trap zones page by page: one global zone per page, built from a page box, and
// the rectangular zones the operator draws, with their order on each page, the highest zone
// number handed out per page and the selection.
#pragma once

#include "TrapZone.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

class TrapZoneStore {
public:
    // The page count comes from the view's document.
    explicit TrapZoneStore(HostPageView pageView);
    TrapZoneStore(HostPageView pageView, int32_t pageCount);
    ~TrapZoneStore() { Destroy(); }
    TrapZoneStore(const TrapZoneStore&) = delete;
    TrapZoneStore& operator=(const TrapZoneStore&) = delete;

    void Destroy();

    // Zones. AddZone stores the zone under (page, zone), replacing one stored there; a
    // rectangular zone also raises the page's highest number and goes into the page's order at
    // min(position, order length).
    void AddZone(uint16_t page, uint16_t zone, uint16_t position, std::unique_ptr<TrapZone> z);
    // Zone 0 removes the global zones of every page. A removed zone leaves the selection.
    void RemoveZone(uint16_t page, uint16_t zone);
    TrapZone* GetZone(uint16_t page, uint16_t zone) const;
    uint16_t IsZoneEnabled(uint16_t page, uint16_t zone) const;
    void SetZoneEnabled(uint16_t page, uint16_t zone, uint16_t value);
    uint16_t IsZoneSelected(uint16_t page, uint16_t zone) const;
    // Sets the flag only; zone 0 sets it on every global zone.
    void SetZoneSelected(uint16_t page, uint16_t zone, uint16_t value);
    void SetGlobalZonesSelected(uint16_t value);
    void SetGlobalZonesEnabled(uint16_t value);

    // The number a new rectangular zone of the page gets: the highest handed out + 1. Numbers
    // are never reused and 0 is the global zone's, so once 65535 is used the answer is 0 and
    // no zone may be made on that page.
    uint16_t NextZoneNumber(uint16_t page) const;

    // Order: index 0 is the front place.
    uint32_t GetZoneCount(uint16_t page) const;
    // Null when the page has no order or the index lies beyond it.
    TrapZone* GetZoneByOrder(uint16_t page, uint32_t index, uint16_t& zone) const;
    uint32_t GetOrderIndex(uint16_t page, uint16_t zone) const;
    bool CanBringForward(uint16_t page, uint16_t zone) const;
    bool CanSendBackward(uint16_t page, uint16_t zone) const;
    void BringForward(uint16_t page, uint16_t zone);
    void SendBackward(uint16_t page, uint16_t zone);
    uint16_t GetMaxZoneNumber(uint16_t page) const;
    void RaiseMaxZoneNumber(uint16_t page, uint16_t n);
    // Rectangular zones of all pages, plus 1 for the global zones when they exist.
    uint32_t GetTotalZoneCount() const;

    // Selection. With add, a selected zone is unselected and nothing else changes; without it,
    // the selection is cleared first. Zone 0 stands for every global zone.
    void SelectZone(uint16_t page, uint16_t zone, uint16_t add);
    void ClearSelection();
    uint32_t GetSelectedCount() const { return static_cast<uint32_t>(selection_.size()); }
    // The n-th selected zone in ascending key order; null beyond the selection.
    TrapZone* GetSelectedZone(uint32_t n, uint16_t& page, uint16_t& zone) const;
    // The selected zones' keys in ascending order, for walking the whole selection without
    // counting to each n-th zone.
    const std::set<TrapZoneKey>& SelectedKeys() const { return selection_; }
    bool IsGlobalSelected() const { return selection_.count(0) != 0; }

    void SetGlobalZonesAdded(int16_t value) { bGlobalZonesAdded_ = value; }
    int16_t GetGlobalZonesAdded() const { return bGlobalZonesAdded_; }
    int32_t GetPageCount() const { return nPages_; }
    HostPageView GetPageView() const { return pageView_; }

    // Makes or refreshes the global zone of every page from the page box the preferences name,
    // the media box where a page lacks it. A host raise is shown in the host's alert and the
    // zones built before it stay. Does not set the global-zones flag.
    void BuildGlobalZones();

private:
    typedef std::map<uint16_t, std::unique_ptr<TrapZone>> PageZones;

    void RemoveFromOrder(uint16_t page, uint16_t zone);
    void EraseZone(uint16_t page, uint16_t zone);
    void MarkSelected(TrapZoneKey key, uint16_t value);
    void SwapInOrder(uint16_t page, uint16_t zone, int step);

    HostPageView pageView_;
    std::map<uint16_t, PageZones> zones_;
    std::map<uint16_t, std::vector<uint16_t>> order_;
    std::map<uint16_t, uint16_t> maxZone_;
    std::set<TrapZoneKey> selection_;
    int16_t bGlobalZonesAdded_ = 0;
    int32_t nPages_ = 0;
};
