/*
 * Defines the one shared set of map editor hooks, initially empty.
 */
#include "app/map/OknaEdytoraMapy.h"

TOknaEdytoraMapy OknaEdytoraMapy;
