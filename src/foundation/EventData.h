#pragma once
// What an event carries: EventData is the empty base, RechargeEventData names the product of a
// recharge. GEventAttribute marks an event class with its type name, for registries that list them.

#include <string>

struct EventData {
    virtual ~EventData() = default;
};

struct RechargeEventData : EventData {
    std::string identifier;
};

struct GEventAttribute {
    std::string Type;
};
