#pragma once

#include "server/accountstore.h"
#include "server/documentstore.h"
#include "server/picturestore.h"
#include "server/sqlwork.h"
#include "server/storetypes.h"
#include "server/usagecounts.h"

class Database;

// The stores of one database: accounts, presentations with their Stowra
// files, and pictures, over one way to the database and one set of usage
// counts and quotas.
class Store {
public:
    explicit Store(Database& database)
        : m_sql(database), m_usage(m_sql), accounts(m_sql, m_usage), documents(m_sql, m_usage),
          pictures(m_sql, m_usage) {}
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    void setQuotas(const Quotas& quotas) { m_usage.setQuotas(quotas); }
    const Quotas& quotas() const { return m_usage.quotas(); }

private:
    SqlWork m_sql;
    UsageCounts m_usage;

public:
    AccountStore accounts;
    DocumentStore documents;
    // Last, so that its touches stop before anything else of the store goes.
    PictureStore pictures;
};
