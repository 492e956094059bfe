// Brevolt with the page of spot-coloured elements (ScreenFixtures.h) open, and its data.
#pragma once

#include "ScreenHostFixture.h"

#include "ScreenDocData.h"

class ColorantPageTest : public ScreenHostTest {
protected:
    void SetUp() override {
        ScreenHostTest::SetUp();
        view_ = host::docViews().open(colorantPdf()).handle();
        data_ = FindScreenDocData(view_);
        ASSERT_NE(data_, nullptr);
    }
    HostDocView view_ = nullptr;
    ScreenDocData* data_ = nullptr;
};
