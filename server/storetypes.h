#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// What the stores read and write, and what they answer.

// The longest title of a presentation or a file, in characters.
constexpr int kMaxTitleLength = 1000;

// A look at a picture is written as a touch only when the last one is older.
constexpr qint64 kPictureTouchStepMs = 60 * 1000;
// How much longer than asked the collection of pictures keeps one: a look
// within the step of the last touch is not written, and a look's touch
// reaches the database a moment after the look. A picture read within
// --older-than is therefore never collected.
constexpr qint64 kPictureTouchSlackMs = kPictureTouchStepMs + 60 * 1000;

struct Account {
    QString id;
    QString email;
    QString name;
    QString plan;
    bool velmoraIncluded = false;
    // The hash of the bearer token the caller authenticated with.
    QByteArray tokenHash;
};

// What an account may do with a presentation: nothing (an unknown one, or
// another account's not shared with it), read it, read and save it, or
// everything as its owner. Ordered: each may do what the ones before may.
enum class Role { None, View, Edit, Owner };

// The most accounts one presentation may be shared with.
constexpr int kMaxShares = 100;

// A line of a presentation's shares.
struct Share {
    QString email;
    QString name;
    Role role = Role::View;
};

// A line of a list of documents or files; time is when it was last saved.
struct ListEntry {
    QString id;
    QString title;
    qint64 time = 0;
    // For a presentation of another account shared with the caller: its
    // owner's name and the caller's role; otherwise empty and None.
    QString owner;
    Role role = Role::None;
};

struct Document {
    QString id;
    QString app;
    QString title;
    QByteArray content; // compact JSON text of an object, exactly as stored
    qint64 savedAt = 0;
    qint64 revision = 0; // goes up by one with every save
};

// The rules a sign-in attempt is held to, and what reserveSignIn found.
struct SignInRules {
    qint64 windowMs = 15 * 60 * 1000;
    int maxPerAddress = 5; // failures per e-mail and client address
    int maxPerEmail = 100; // failures per e-mail from all addresses
    int slowFrom = 10;     // per-e-mail failures before checks are spaced out
    qint64 firstDelayMs = 250;
    qint64 maxDelayMs = 30 * 1000;
    qint64 maxWaitMs = 10 * 1000; // an attempt that would wait longer is refused
};

struct SignInReservation {
    bool refused = false;
    qint64 retryAt = 0; // when refused: when an attempt may succeed again
    qint64 checkAt = 0; // otherwise: when the password may be checked
};

// How long a bearer token stays valid: for idleMs after its last use, and
// for lifetimeMs after the sign-in that made it, whichever ends first.
struct TokenRules {
    qint64 idleMs = qint64(30) * 24 * 3600 * 1000;
    qint64 lifetimeMs = qint64(365) * 24 * 3600 * 1000;
};

// Which part of a list to read: at most limit entries, starting after the
// entry with the given time and id when hasAfter is set.
struct ListPage {
    int limit = 200;
    bool hasAfter = false;
    qint64 afterTime = 0;
    QString afterId;
};

// A precondition on the stored version of a document: any version, or one
// of the listed revisions.
struct VersionCondition {
    bool any = true;
    QList<qint64> revisions;
};

// What one account may store; 0 for no bound.
struct Quotas {
    qint64 documents = 10000;       // presentations
    qint64 bytes = qint64(1) << 30; // presentations, files and pictures together
    qint64 stowraFiles = 10000;     // Stowra files
    qint64 pictures = 100000;       // pictures
};

// What one account stores.
struct Usage {
    qint64 documents = 0;
    qint64 stowraFiles = 0;
    qint64 bytes = 0; // presentations, files and pictures together
    qint64 pictures = 0;
    qint64 pictureBytes = 0; // of bytes, those of pictures
};

inline bool sameUsage(const Usage& a, const Usage& b) {
    return a.documents == b.documents && a.stowraFiles == b.stowraFiles && a.bytes == b.bytes &&
           a.pictures == b.pictures && a.pictureBytes == b.pictureBytes;
}

// A stored picture: what its bytes are, their size, and the bytes when they
// were asked for.
struct Picture {
    QByteArray contentType;
    qint64 size = 0;
    QByteArray bytes;
};

// What a collection of unnamed pictures found and removed.
struct PictureCollection {
    qint64 kept = 0;
    qint64 removed = 0;
    qint64 removedBytes = 0;
};

// The outcome of a store operation. NotFound covers ids that exist but
// belong to another account: callers cannot tell the two apart. Changed:
// the stored version is not the one the caller expected. OverBytes,
// OverDocuments, OverFiles, OverPictures: the write would take the account
// past that quota. NoAccount: the account of a write was removed since its
// token was checked.
enum class Outcome {
    Ok,
    NotFound,
    Conflict,
    Changed,
    OverBytes,
    OverDocuments,
    OverFiles,
    OverPictures,
    NoAccount,
    Forbidden,
    Failed
};
