#pragma once

#include <QString>
#include <functional>

class DocumentClient;

// Calls done once, when the saves of presentation id started through
// documents have settled: true once the service holds the newest of them,
// false when it refused or never answered. Nothing is called when documents
// is destroyed first.
void whenSaveSettles(DocumentClient& documents, const QString& id, std::function<void(bool)> done);
