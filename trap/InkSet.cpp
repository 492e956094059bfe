/*
 * A new set starts with no inks and no colours, under the file name default.ink.
 */
#include "InkSet.h"

InkSet::InkSet() : strName("default.ink") {}
