#pragma once

#include <QString>

// The service hands a listing out in pages, each naming where the next one
// starts ("next"). Reading stops at a page that names none, at one whose
// "next" does not move on, or after kMostPages pages: a safeguard against a
// service that never says the listing is over.
namespace ListPaging {

inline constexpr int kMostPages = 1000;

// after is where the page just read started; pagesRead counts it.
inline bool endsAt(const QString& next, const QString& after, int pagesRead) {
    return next.isEmpty() || next == after || pagesRead >= kMostPages;
}

} // namespace ListPaging
