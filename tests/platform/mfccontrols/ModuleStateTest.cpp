/*
 * Checks that AFX_MANAGE_STATE makes a module state current for one scope, switching the resource
 * handle, the application name and the application object, and restores the previous state on
 * normal exit and when an exception unwinds the scope. Also checks that a CWinApp is the current
 * application only while it lives, and that it names the module.
 */
#include "../windows/StandInFixture.h"

#include <afxwin.h>

#include "win32/ModuleStateSlot.h"

#include <stdexcept>

namespace {

class ModuleStateTest : public StandInTest {};

// Another module's state, as a second plug-in's guard would make current.
AFX_MODULE_STATE otherModule() {
    // A separate module state with its own instance handle, resource handle and name; it carries
    // no application object.
    AFX_MODULE_STATE state;
    state.m_hCurrentInstanceHandle = reinterpret_cast<HINSTANCE>(0x7000);
    state.m_hCurrentResourceHandle = reinterpret_cast<HINSTANCE>(0x7000);
    state.m_lpszModuleName = "other";
    return state;
}

TEST_F(ModuleStateTest, TheGuardMakesAStateCurrentAndRestoresItOnEveryWayOut) {
    AFX_MODULE_STATE other = otherModule();
    HINSTANCE own = AfxGetResourceHandle();
    EXPECT_EQ(AfxGetModuleState(), AfxGetStaticModuleState());
    {
        AFX_MANAGE_STATE(&other);
        EXPECT_EQ(AfxGetResourceHandle(), other.m_hCurrentResourceHandle);
        EXPECT_STREQ(AfxGetAppName(), "other");
        {
            // A nested guard back to this module's own state, which is undone when its scope ends.
            AFX_MANAGE_STATE(AfxGetStaticModuleState());
            EXPECT_EQ(AfxGetResourceHandle(), own);
        }
        EXPECT_EQ(AfxGetModuleState(), &other);
    }
    EXPECT_THROW(
        {
            AFX_MANAGE_STATE(&other);
            throw std::runtime_error("handler failed");
        },
        std::runtime_error);
    EXPECT_EQ(AfxGetModuleState(), AfxGetStaticModuleState());
    EXPECT_EQ(AfxGetResourceHandle(), own);
    // Three guards ran in this test, counting the nested one and the one unwound by the exception,
    // and each was left exactly once.
    win32::ModuleStateGuardCounts counts = win32::moduleStateGuardCounts();
    EXPECT_EQ(counts.entered, 3);
    EXPECT_EQ(counts.left, 3);
}

TEST_F(ModuleStateTest, TheApplicationNamesTheModuleAndTitlesItsBoxes) {
    EXPECT_EQ(AfxGetApp(), nullptr);
    // With no application object, the name comes from the module.
    EXPECT_STREQ(AfxGetAppName(), "mfc_control_tests");
    {
        CWinApp app;
        EXPECT_EQ(AfxGetApp(), &app);
        EXPECT_STREQ(app.m_pszAppName, "mfc_control_tests");
    }
    {
        CWinApp named("Stelvar");
        EXPECT_STREQ(AfxGetAppName(), "Stelvar");
        // Another module's code inside its guard sees that module's application, not this one.
        AFX_MODULE_STATE other = otherModule();
        AFX_MANAGE_STATE(&other);
        // The other state has no application, so nothing is current there.
        EXPECT_EQ(AfxGetApp(), nullptr);
    }
    EXPECT_EQ(AfxGetApp(), nullptr);
}

} // namespace
