#pragma once

// The merge cases of tst_deckmerge, in a header of their own: raw strings
// with quotes inside confuse moc when it reads the test's source.

struct Case {
    const char* name;
    const char* base;
    const char* theirs;
    const char* mine;
    const char* merged;
    const char* conflicts;
};

// Slides and elements carry ids as this client writes them; the cases named
// "without ids" are matched by content, as a Deck stored before ids were.
const Case kCases[] = {
    {"both add slides", R"([{"id":"a"}])", R"([{"id":"a"},{"id":"t"}])",
     R"([{"id":"a"},{"id":"m"}])", R"([{"id":"a"},{"id":"m"},{"id":"t"}])", "[]"},
    {"both add slides in front and between", R"([{"id":"a"},{"id":"b"}])",
     R"([{"id":"t"},{"id":"a"},{"id":"b"}])", R"([{"id":"a"},{"id":"m"},{"id":"b"}])",
     R"([{"id":"t"},{"id":"a"},{"id":"m"},{"id":"b"}])", "[]"},
    {"theirs moves, mine edits a slide",
     R"([{"id":"a","bg":"#111111"},{"id":"b","bg":"#222222"},{"id":"c","bg":"#333333"}])",
     R"([{"id":"c","bg":"#333333"},{"id":"a","bg":"#111111"},{"id":"b","bg":"#222222"}])",
     R"([{"id":"a","bg":"#111111"},{"id":"b","bg":"#abcdef"},{"id":"c","bg":"#333333"}])",
     R"([{"id":"c","bg":"#333333"},{"id":"a","bg":"#111111"},{"id":"b","bg":"#abcdef"}])", "[]"},
    {"mine moves, theirs edits a slide, without ids",
     R"([{"bg":"#111111"},{"bg":"#222222"},{"bg":"#333333"}])",
     R"([{"bg":"#111111"},{"bg":"#222222","transition":"Fade"},{"bg":"#333333"}])",
     R"([{"bg":"#222222"},{"bg":"#333333"},{"bg":"#111111"}])",
     R"([{"bg":"#222222","transition":"Fade"},{"bg":"#333333"},{"bg":"#111111"}])", "[]"},
    {"each edits another slide",
     R"([{"id":"a","elements":[{"id":"e","type":"text","text":"one"}]},{"id":"b","elements":[]}])",
     R"([{"id":"a","elements":[{"id":"e","type":"text","text":"uno"}]},{"id":"b","elements":[]}])",
     R"([{"id":"a","elements":[{"id":"e","type":"text","text":"one"}]},)"
     R"({"id":"b","elements":[{"id":"f","type":"shape"}]}])",
     R"([{"id":"a","elements":[{"id":"e","type":"text","text":"uno"}]},)"
     R"({"id":"b","elements":[{"id":"f","type":"shape"}]}])",
     "[]"},
    {"both change different keys of one element",
     R"([{"id":"a","elements":[{"id":"e","type":"shape","x":1,"y":1,"style":{"fill":"#000000"}}]}])",
     R"([{"id":"a","elements":[{"id":"e","type":"shape","x":5,"y":1,"style":{"fill":"#ff0000"}}]}])",
     R"([{"id":"a","elements":[{"id":"e","type":"shape","x":1,"y":7,"style":{"fill":"#000000","size":9}}]}])",
     R"([{"id":"a","elements":[{"id":"e","type":"shape","x":5,"y":7,"style":{"fill":"#ff0000","size":9}}]}])",
     "[]"},
    {"both change one key, mine wins",
     R"([{"id":"a","elements":[{"id":"d","type":"text"},{"id":"e","type":"shape","x":1,"y":1}]}])",
     R"([{"id":"a","elements":[{"id":"d","type":"text"},{"id":"e","type":"shape","x":5,"y":1}]}])",
     R"([{"id":"a","elements":[{"id":"d","type":"text"},{"id":"e","type":"shape","x":9,"y":2}]}])",
     R"([{"id":"a","elements":[{"id":"d","type":"text"},{"id":"e","type":"shape","x":9,"y":2}]}])",
     R"([[0, 1, "x", 9, 5]])"},
    {"both change one style key, and one removes a key the other changed",
     R"([{"id":"a","elements":[{"id":"e","type":"text","text":"hi","style":{"size":10}}]}])",
     R"([{"id":"a","elements":[{"id":"e","type":"text","style":{"size":20}}]}])",
     R"([{"id":"a","elements":[{"id":"e","type":"text","text":"hello","style":{"size":30}}]}])",
     R"([{"id":"a","elements":[{"id":"e","type":"text","text":"hello","style":{"size":30}}]}])",
     R"([[0, 0, "style/size", 30, 20], [0, 0, "text", "hello", null]])"},
    {"both change a slide property", R"([{"id":"a","bg":"#ffffff","transition":"None"}])",
     R"([{"id":"a","bg":"#000000","transition":"Fade"}])",
     R"([{"id":"a","bg":"#123456","transition":"None"}])",
     R"([{"id":"a","bg":"#123456","transition":"Fade"}])",
     R"([[0, -1, "bg", "#123456", "#000000"]])"},
    {"conflicts name the merged slide", R"([{"id":"a","bg":"#ffffff"}])",
     R"([{"id":"t"},{"id":"a","bg":"#000000"}])", R"([{"id":"a","bg":"#123456"}])",
     R"([{"id":"t"},{"id":"a","bg":"#123456"}])", R"([[1, -1, "bg", "#123456", "#000000"]])"},
    {"theirs deletes an element mine edits: kept as edited",
     R"([{"id":"a","elements":[{"id":"e","type":"shape","x":1},{"id":"f","type":"shape","x":2}]}])",
     R"([{"id":"a","elements":[{"id":"f","type":"shape","x":2}]}])",
     R"([{"id":"a","elements":[{"id":"e","type":"shape","x":3},{"id":"f","type":"shape","x":2}]}])",
     R"([{"id":"a","elements":[{"id":"e","type":"shape","x":3},{"id":"f","type":"shape","x":2}]}])",
     "[]"},
    {"mine deletes an element theirs edits: kept as edited",
     R"([{"id":"a","elements":[{"id":"e","type":"shape","x":1},{"id":"f","type":"shape","x":2}]}])",
     R"([{"id":"a","elements":[{"id":"e","type":"shape","x":4},{"id":"f","type":"shape","x":2}]}])",
     R"([{"id":"a","elements":[{"id":"f","type":"shape","x":2}]}])",
     R"([{"id":"a","elements":[{"id":"e","type":"shape","x":4},{"id":"f","type":"shape","x":2}]}])",
     "[]"},
    {"theirs deletes a slide mine edits: kept as edited",
     R"([{"id":"a"},{"id":"b","bg":"#ffffff"}])", R"([{"id":"a"}])",
     R"([{"id":"a"},{"id":"b","bg":"#000000"}])", R"([{"id":"a"},{"id":"b","bg":"#000000"}])",
     "[]"},
    {"deletes of what the other left alone go", R"([{"id":"a"},{"id":"b"},{"id":"c"}])",
     R"([{"id":"a"},{"id":"c"}])", R"([{"id":"a"},{"id":"b"}])", R"([{"id":"a"}])", "[]"},
    {"element edited where the other deleted another, without ids",
     R"([{"elements":[{"type":"shape","x":1,"y":1},{"type":"shape","x":2,"y":2},{"type":"shape","x":3,"y":3}]}])",
     R"([{"elements":[{"type":"shape","x":1,"y":1},{"type":"shape","x":3,"y":3}]}])",
     R"([{"elements":[{"type":"shape","x":1,"y":1},{"type":"shape","x":2,"y":2},{"type":"shape","x":3,"y":9}]}])",
     R"([{"elements":[{"type":"shape","x":1,"y":1},{"type":"shape","x":3,"y":9}]}])", "[]"},
    {"both add elements to one slide, and theirs raises one",
     R"([{"id":"a","elements":[{"id":"d","type":"shape"},{"id":"e","type":"text"}]}])",
     R"([{"id":"a","elements":[{"id":"e","type":"text"},{"id":"d","type":"shape"},{"id":"t","type":"text"}]}])",
     R"([{"id":"a","elements":[{"id":"d","type":"shape"},{"id":"e","type":"text"},{"id":"m","type":"shape"}]}])",
     R"([{"id":"a","elements":[{"id":"e","type":"text"},{"id":"d","type":"shape"},{"id":"t","type":"text"},{"id":"m","type":"shape"}]}])",
     "[]"},
    {"unknown members kept at every level",
     R"([{"id":"a","notes":"n","elements":[{"id":"e","type":"chart","series":[1]}]}])",
     R"([{"id":"a","notes":"n","elements":[{"id":"e","type":"chart","series":[1,2]}]}])",
     R"([{"id":"a","notes":"speak","layout":"title","elements":[{"id":"e","type":"chart","series":[1],"z":3}]}])",
     R"([{"id":"a","notes":"speak","layout":"title","elements":[{"id":"e","type":"chart","series":[1,2],"z":3}]}])",
     "[]"},
};

// Decks and members of the single tests, in the order they use them.
const char* const kOwnerBase = R"(, "owner": {"team": "sales"})";
const char* const kOwnerTheirs = R"(, "owner": {"team": "ops"}, "a": 1)";
const char* const kOwnerMine = R"(, "owner": {"team": "sales", "lead": "Ada"})";
const char* const kOwnerMerged = R"(, "owner": {"team": "ops", "lead": "Ada"}, "a": 1)";
const char* const kTakeBase = R"([{"id":"a","bg":"#ffffff","elements":[
            {"id":"e","type":"shape","x":1,"y":1,"style":{"fill":"#000000"}},
            {"id":"f","type":"shape","x":1}]}])";
const char* const kTakeTheirs = R"([{"id":"a","bg":"#000000","elements":[
            {"id":"e","type":"shape","x":5,"y":1,"style":{"fill":"#ff0000"}},
            {"id":"f","type":"shape","x":2}]}])";
const char* const kTakeMine = R"([{"id":"a","bg":"#111111","elements":[
            {"id":"e","type":"shape","x":9,"y":3,"style":{"fill":"#00ff00"}},
            {"id":"f","type":"shape","x":3}]}])";
const char* const kTakeExpected = R"([{"id":"a","bg":"#000000","elements":[
            {"id":"e","type":"shape","x":5,"y":3,"style":{"fill":"#ff0000"}},
            {"id":"f","type":"shape","x":7}]}])";
const char* const kMapBase = R"([{"id":"a","elements":[{"id":"e"}]},{"id":"b"}])";
const char* const kMapTheirs =
    R"([{"id":"t"},{"id":"a","elements":[{"id":"n"},{"id":"e"}]},{"id":"b"}])";
const char* const kMapMine = R"([{"id":"b"},{"id":"a","elements":[{"id":"e"}]}])";
const char* const kMapMerged =
    R"([{"id":"t"},{"id":"b"},{"id":"a","elements":[{"id":"n"},{"id":"e"}]}])";
const char* const kOneSlide = R"({"zarovu": [{}]})";
const char* const kNoSlides = R"({"zarovu": []})";
const char* const kSlidesObject = R"({"zarovu": {}})";
const char* const kSlideNumber = R"({"zarovu": [{}, 3]})";
