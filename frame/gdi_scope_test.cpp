// The GDI scopes give back what they took, in the order GDI wants: the
// selection undone before the object it selected is deleted.
#include "gdi_scope.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// GetObjectType gives 0 for a handle that no longer names a GDI object, so a deletion shows
// without drawing with the handle.
bool Exists(HGDIOBJ object) { return GetObjectType(object) != 0; }

TEST(GdiScope, SelectionUndoneThenObjectsDeleted) {
    HBRUSH made = nullptr;
    HDC dc = nullptr;
    {
        const MemoryDc memory = CompatibleDc(nullptr);
        dc = memory.get();
        ASSERT_NE(dc, nullptr);
        const HGDIOBJ formerBrush = GetCurrentObject(dc, OBJ_BRUSH);
        {
            const GdiBrush brush(CreateSolidBrush(RGB(1, 2, 3)));
            made = brush.get();
            // Destroyed before brush, this puts the former brush back first; DeleteObject would
            // fail on a brush still selected into a device context.
            const SelectedObject selected(dc, brush.get());
            EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), made);
        }
        EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), formerBrush);
        EXPECT_FALSE(Exists(made));
        EXPECT_TRUE(Exists(dc));
    }
    EXPECT_FALSE(Exists(dc));
}

TEST(GdiScope, OwnershipMovesAndHandsOn) {
    GdiPen first(CreatePen(PS_SOLID, 1, RGB(0, 0, 0)));
    HPEN pen = first.get();
    GdiPen second = std::move(first);
    // The moved-from scope must be empty, or both destructors would delete the same pen.
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_EQ(second.get(), pen);
    second.reset();
    EXPECT_FALSE(Exists(pen));

    HBITMAP kept = nullptr;
    {
        GdiBitmap bitmap(CreateBitmap(2, 2, 1, 32, nullptr));
        kept = bitmap.release();
    }
    // release() emptied the scope, so the bitmap outlived it; the unnamed block below adopts and
    // deletes it.
    EXPECT_TRUE(Exists(kept));
    { const GdiBitmap adopted(kept); }
    EXPECT_FALSE(Exists(kept));
}

}  // namespace
