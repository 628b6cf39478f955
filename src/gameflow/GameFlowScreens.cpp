/*
 * Defines the shared screens pointer, null until an implementation sets it.
 */
#include "gameflow/GameFlowScreens.h"

GameFlowScreens* GameFlowScreens::Instance = nullptr;
