#include "document/deckmerge.h"

#include "document/deck.h"

#include <QJsonArray>
#include <QSet>
#include <algorithm>
#include <functional>

namespace {

const QString kSlides = QStringLiteral("zarovu");
const QString kElements = QStringLiteral("elements");
const QString kId = QStringLiteral("id");
const QString kType = QStringLiteral("type");

QString idOf(const QJsonValue& item) {
    return item.toObject().value(kId).toString();
}

// How alike two items are: their equal members, and for arrays (a slide's
// elements) the entries they share.
int likeness(const QJsonObject& a, const QJsonObject& b) {
    QSet<QString> keys;
    for (const QJsonObject* item : {&a, &b}) {
        for (const QString& key : item->keys())
            keys.insert(key);
    }
    int score = 0;
    for (const QString& key : keys) {
        const QJsonValue x = a.value(key);
        const QJsonValue y = b.value(key);
        if (x == y) {
            score += 1;
        } else if (x.isArray() && y.isArray()) {
            const QJsonArray ys = y.toArray();
            for (const QJsonValue& entry : x.toArray())
                score += ys.contains(entry) ? 1 : 0;
        }
    }
    return score;
}

// For each item of base, the index of the same item in side, or -1.
QList<int> matchItems(const QJsonArray& base, const QJsonArray& side, bool elements) {
    QList<int> sideOf(base.size(), -1);
    QList<bool> taken(side.size(), false);
    const auto take = [&](qsizetype b, qsizetype s) {
        sideOf[b] = int(s);
        taken[s] = true;
    };
    // The same id is the same item.
    for (qsizetype b = 0; b < base.size(); ++b) {
        const QString id = idOf(base.at(b));
        if (id.isEmpty())
            continue;
        for (qsizetype s = 0; s < side.size(); ++s) {
            if (!taken[s] && idOf(side.at(s)) == id) {
                take(b, s);
                break;
            }
        }
    }
    // Two ids that differ are different items; with one missing, the content decides.
    const auto mayMatch = [&](qsizetype b, qsizetype s) {
        const QString baseId = idOf(base.at(b));
        const QString sideId = idOf(side.at(s));
        return !taken[s] && (baseId.isEmpty() || sideId.isEmpty() || baseId == sideId);
    };
    // An item left as it was.
    for (qsizetype b = 0; b < base.size(); ++b) {
        if (sideOf[b] >= 0)
            continue;
        for (qsizetype s = 0; s < side.size(); ++s) {
            if (mayMatch(b, s) && side.at(s) == base.at(b)) {
                take(b, s);
                break;
            }
        }
    }
    // An item edited: the most alike one of its kind, nearest first.
    struct Pair {
        int score;
        qsizetype distance, b, s;
    };
    QList<Pair> pairs;
    for (qsizetype b = 0; b < base.size(); ++b) {
        if (sideOf[b] >= 0)
            continue;
        const QJsonObject was = base.at(b).toObject();
        for (qsizetype s = 0; s < side.size(); ++s) {
            if (!mayMatch(b, s))
                continue;
            const QJsonObject is = side.at(s).toObject();
            if (elements && was.value(kType) != is.value(kType))
                continue;
            const int score = likeness(was, is);
            // An element shares its type with every other of its kind.
            if (score >= (elements ? 2 : 1))
                pairs.append({score, std::abs(b - s), b, s});
        }
    }
    std::sort(pairs.begin(), pairs.end(), [](const Pair& x, const Pair& y) {
        return x.score != y.score ? x.score > y.score : x.distance < y.distance;
    });
    for (const Pair& pair : pairs) {
        if (sideOf[pair.b] < 0 && !taken[pair.s])
            take(pair.b, pair.s);
    }
    return sideOf;
}

QList<int> inverse(const QList<int>& map, qsizetype size) {
    QList<int> back(size, -1);
    for (qsizetype i = 0; i < map.size(); ++i) {
        if (map[i] >= 0)
            back[map[i]] = int(i);
    }
    return back;
}

// True when side holds the items it kept from base in another order.
bool reordered(const QList<int>& sideOf) {
    int last = -1;
    for (int s : sideOf) {
        if (s < 0)
            continue;
        if (s < last)
            return true;
        last = s;
    }
    return false;
}

// One item of the merged list: where it is in base, theirs and mine.
struct Entry {
    int base = -1, theirs = -1, mine = -1;
};

// The merged order of a list of items. Mine's order wins, unless only theirs
// reordered; the items only the other side has go after the item they follow
// there. An item one side removed goes, unless the other side edited it.
QList<Entry> mergeOrder(const QJsonArray& base, const QJsonArray& theirs, const QJsonArray& mine,
                        bool elements) {
    const QList<int> theirsOf = matchItems(base, theirs, elements);
    const QList<int> mineOf = matchItems(base, mine, elements);
    const bool mineFirst = !(reordered(theirsOf) && !reordered(mineOf));
    const QJsonArray& first = mineFirst ? mine : theirs;
    const QJsonArray& second = mineFirst ? theirs : mine;
    const QList<int>& firstOf = mineFirst ? mineOf : theirsOf;
    const QList<int>& secondOf = mineFirst ? theirsOf : mineOf;
    const QList<int> baseOfFirst = inverse(firstOf, first.size());
    const QList<int> baseOfSecond = inverse(secondOf, second.size());

    struct Placed {
        int base, first, second;
    };
    QList<Placed> order;
    for (qsizetype f = 0; f < first.size(); ++f) {
        const int b = baseOfFirst[f];
        if (b < 0) {
            order.append({-1, int(f), -1});
            continue;
        }
        const int s = secondOf[b];
        if (s >= 0 || first.at(f) != base.at(b))
            order.append({b, int(f), s});
    }
    // The last item of second that first holds too: what second added
    // after it goes on top, after everything first has.
    qsizetype lastShared = -1;
    for (qsizetype s = 0; s < second.size(); ++s) {
        if (baseOfSecond[s] >= 0 && firstOf[baseOfSecond[s]] >= 0)
            lastShared = s;
    }
    int after = -1; // the furthest place of an item of second placed so far
    for (qsizetype s = 0; s < second.size(); ++s) {
        const auto placed = std::find_if(order.begin(), order.end(),
                                         [s](const Placed& p) { return p.second == s; });
        if (placed != order.end()) {
            after = std::max(after, int(placed - order.begin()));
            continue;
        }
        const int b = baseOfSecond[s];
        const bool added = b < 0;
        const bool editedWhereRemoved = b >= 0 && second.at(s) != base.at(b);
        if (!added && !editedWhereRemoved)
            continue;
        if (s > lastShared) {
            order.append({b, -1, int(s)});
            continue;
        }
        order.insert(after + 1, {b, -1, int(s)});
        ++after;
    }
    QList<Entry> entries;
    for (const Placed& p : order) {
        entries.append(mineFirst ? Entry{p.base, p.second, p.first}
                                 : Entry{p.base, p.first, p.second});
    }
    return entries;
}

// Merges the members of base, theirs and mine; an undefined value is a
// member that is missing. Conflicts are reported with their path.
QJsonObject mergeMembers(
    const QJsonObject& base, const QJsonObject& theirs, const QJsonObject& mine,
    const QStringList& skip, const QStringList& path,
    const std::function<void(const QStringList&, const QJsonValue&, const QJsonValue&)>& conflict) {
    QJsonObject merged = mine;
    QSet<QString> keys;
    for (const QJsonObject* side : {&base, &theirs, &mine}) {
        for (const QString& key : side->keys())
            keys.insert(key);
    }
    QStringList sorted(keys.begin(), keys.end());
    sorted.sort();
    for (const QString& key : sorted) {
        if (skip.contains(key))
            continue;
        const QJsonValue b = base.value(key);
        const QJsonValue t = theirs.value(key);
        const QJsonValue m = mine.value(key);
        QJsonValue result;
        if (t == m || t == b) {
            result = m;
        } else if (m == b) {
            result = t;
        } else if (b.isObject() && t.isObject() && m.isObject()) {
            result = mergeMembers(b.toObject(), t.toObject(), m.toObject(), {},
                                  path + QStringList{key}, conflict);
        } else {
            result = m;
            conflict(path + QStringList{key}, m, t);
        }
        if (result.isUndefined())
            merged.remove(key);
        else
            merged.insert(key, result);
    }
    return merged;
}

class Merger {
public:
    DeckMerge run(const QJsonObject& base, const QJsonObject& theirs, const QJsonObject& mine) {
        m_result.deck = mergeMembers(base, theirs, mine, {kSlides}, {},
                                     [this](const QStringList& path, const QJsonValue& m,
                                            const QJsonValue& t) { note(-1, -1, path, m, t); });
        const QJsonArray baseSlides = slidesOf(base);
        const QJsonArray theirSlides = slidesOf(theirs);
        const QJsonArray mySlides = slidesOf(mine);
        QJsonArray slides;
        for (const Entry& entry : mergeOrder(baseSlides, theirSlides, mySlides, false)) {
            const int at = int(slides.size());
            m_result.mineSlides.append(entry.mine);
            const QJsonObject mySlide = mySlides.at(entry.mine).toObject();
            if (entry.base >= 0 && entry.theirs >= 0 && entry.mine >= 0) {
                slides.append(mergeSlide(at, baseSlides.at(entry.base).toObject(),
                                         theirSlides.at(entry.theirs).toObject(), mySlide));
                continue;
            }
            const QJsonObject only =
                entry.mine >= 0 ? mySlide : theirSlides.at(entry.theirs).toObject();
            QList<int> mineElements;
            for (qsizetype e = 0; e < only.value(kElements).toArray().size(); ++e)
                mineElements.append(entry.mine >= 0 ? int(e) : -1);
            m_result.mineElements.append(mineElements);
            slides.append(only);
        }
        m_result.deck.insert(kSlides, slides);
        return m_result;
    }

private:
    QJsonObject mergeSlide(int at, const QJsonObject& base, const QJsonObject& theirs,
                           const QJsonObject& mine) {
        QJsonObject slide =
            mergeMembers(base, theirs, mine, {kElements}, {},
                         [this, at](const QStringList& path, const QJsonValue& m,
                                    const QJsonValue& t) { note(at, -1, path, m, t); });
        const QJsonArray baseElements = base.value(kElements).toArray();
        const QJsonArray theirElements = theirs.value(kElements).toArray();
        const QJsonArray myElements = mine.value(kElements).toArray();
        QJsonArray elements;
        QList<int> mineIndices;
        for (const Entry& entry : mergeOrder(baseElements, theirElements, myElements, true)) {
            const int index = int(elements.size());
            mineIndices.append(entry.mine);
            if (entry.base >= 0 && entry.theirs >= 0 && entry.mine >= 0) {
                elements.append(mergeMembers(
                    baseElements.at(entry.base).toObject(),
                    theirElements.at(entry.theirs).toObject(), myElements.at(entry.mine).toObject(),
                    {}, {},
                    [this, at, index](const QStringList& path, const QJsonValue& m,
                                      const QJsonValue& t) { note(at, index, path, m, t); }));
            } else {
                elements.append(entry.mine >= 0 ? myElements.at(entry.mine)
                                                : theirElements.at(entry.theirs));
            }
        }
        m_result.mineElements.append(mineIndices);
        // A slide whose elements all merged away keeps its (empty) list
        // only when a side had one.
        if (!elements.isEmpty() || slide.contains(kElements) || theirs.contains(kElements))
            slide.insert(kElements, elements);
        return slide;
    }

    void note(int slide, int element, const QStringList& path, const QJsonValue& mine,
              const QJsonValue& theirs) {
        m_result.conflicts.append({slide, element, path, mine, theirs});
    }

    DeckMerge m_result;
};

// value at path within object; undefined when any step is missing.
QJsonValue valueAt(const QJsonObject& object, const QStringList& path) {
    QJsonValue value = object;
    for (const QString& key : path)
        value = value.toObject().value(key);
    return value;
}

void setAt(QJsonObject& object, const QStringList& path, qsizetype from, const QJsonValue& value) {
    const QString& key = path.at(from);
    if (from + 1 == path.size()) {
        if (value.isUndefined())
            object.remove(key);
        else
            object.insert(key, value);
        return;
    }
    QJsonObject inner = object.value(key).toObject();
    setAt(inner, path, from + 1, value);
    object.insert(key, inner);
}

} // namespace

bool isMergeable(const QJsonObject& content) {
    const QJsonValue slides = content.value(kSlides);
    if (!slides.isArray())
        return false;
    const QJsonArray all = slides.toArray();
    return std::all_of(all.begin(), all.end(), [](const QJsonValue& s) { return s.isObject(); });
}

DeckMerge mergeDecks(const QJsonObject& base, const QJsonObject& theirs, const QJsonObject& mine) {
    return Merger().run(base, theirs, mine);
}

int conflictedItems(const QList<DeckConflict>& conflicts) {
    QSet<std::pair<int, int>> items;
    for (const DeckConflict& conflict : conflicts)
        items.insert({conflict.slide, conflict.element});
    return int(items.size());
}

QJsonObject takeTheirs(const QJsonObject& deck, const QList<DeckConflict>& conflicts) {
    QJsonObject result = deck;
    for (const DeckConflict& conflict : conflicts) {
        if (conflict.path.isEmpty())
            continue;
        if (conflict.slide < 0) {
            if (valueAt(result, conflict.path) == conflict.mine)
                setAt(result, conflict.path, 0, conflict.theirs);
            continue;
        }
        const auto take = [&conflict](QJsonObject& item) {
            if (valueAt(item, conflict.path) == conflict.mine)
                setAt(item, conflict.path, 0, conflict.theirs);
        };
        if (conflict.element < 0)
            editSlide(result, conflict.slide, take);
        else
            editElement(result, conflict.slide, conflict.element, take);
    }
    return result;
}
