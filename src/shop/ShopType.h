#pragma once
// The kind of item a shop cell shows; the cell reads it to pick the catalogue operations, the
// pictures and the analytics events that fit.

enum class ShopType { Car = 0, Control = 1, Colour = 2 };
