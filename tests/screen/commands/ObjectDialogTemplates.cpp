// Kept out of CommandsFixture.h: the object dialogs' ids header names some of the manager's
// fields too, so the two cannot share a translation unit.
#include "ObjectDialogIds.h"

int ObjectOrGroupTemplate() {
    return IDD_OBJECT_GROUP;
}

int ObjectsAttributeTemplate() {
    return IDD_OBJECTS_ATTRIBUTE;
}
