/*
 * Keeps a ledger of bytes held, guarded by one mutex, and lets each Reservation move it by
 * differences. A Reservation remembers what it has taken, so growing, shrinking and releasing pass
 * only the change to take() and give(). Before start() names a budget, growth succeeds and nothing
 * is counted.
 */
#include "server/memorybudget.h"

#include <QFile>
#include <algorithm>
#include <unistd.h>

namespace {

// Call with m_mutex held. An entry that falls to zero is erased, so the hash keeps only keys with
// bytes out and does not grow with every address seen.
void subtract(QHash<QString, qint64>* held, const QString& key, qint64 bytes) {
    if (key.isEmpty())
        return;
    auto it = held->find(key);
    if (it == held->end())
        return;
    *it -= bytes;
    if (*it <= 0)
        held->erase(it);
}

// The memory the process may use: the machine's, or less when its control
// group (a container, a systemd unit with MemoryMax=) says so.
qint64 availableMemory() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // 0 stands for unknown, as sysconf() gives -1 on failure; the group's bound is then taken
    // whatever its size.
    qint64 memory = pages > 0 && pageSize > 0 ? qint64(pages) * pageSize : 0;
    QFile limit(QStringLiteral("/sys/fs/cgroup/memory.max"));
    if (limit.open(QIODevice::ReadOnly)) {
        bool ok = false;
        // A group without a limit reads "max", which does not parse: ok stays false and the
        // machine's figure stands.
        const qint64 bound = limit.readAll().trimmed().toLongLong(&ok);
        if (ok && bound > 0 && (memory == 0 || bound < memory))
            memory = bound;
    }
    return memory;
}

} // namespace

MemoryBudget::Limits MemoryBudget::defaults(qint64 minShare) {
    const qint64 machine = availableMemory();
    Limits l;
    // With 16 GiB of memory the total is 4 GiB and each share 1 GiB; with 512 MiB the floor
    // applies and gives 256 MiB and 64 MiB, if minShare is no larger.
    l.total = std::max<qint64>(machine / 4, 256 * 1024 * 1024);
    l.perAddress = std::max(l.total / 4, minShare);
    l.perAccount = l.perAddress;
    // A minShare above the total lifts the total too: 300 MiB against 256 MiB makes both 300 MiB.
    // Otherwise the largest body could never fit.
    l.total = std::max(l.total, l.perAddress);
    return l;
}

bool MemoryBudget::take(const QString& address, const QString& account, qint64 bytes, bool anyway) {
    if (bytes <= 0)
        return true;
    // The check and the additions share one lock, so two threads cannot both claim the same last
    // free bytes.
    const std::lock_guard<std::mutex> lock(m_mutex);
    const qint64 byAddress = address.isEmpty() ? 0 : m_addresses.value(address);
    const qint64 byAccount = account.isEmpty() ? 0 : m_accounts.value(account);
    if (!anyway && (m_total + bytes > m_limits.total ||
                    (!address.isEmpty() && byAddress + bytes > m_limits.perAddress) ||
                    (!account.isEmpty() && byAccount + bytes > m_limits.perAccount)))
        return false;
    m_total += bytes;
    if (!address.isEmpty())
        m_addresses[address] = byAddress + bytes;
    if (!account.isEmpty())
        m_accounts[account] = byAccount + bytes;
    return true;
}

void MemoryBudget::give(const QString& address, const QString& account, qint64 bytes) {
    if (bytes <= 0)
        return;
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_total -= bytes;
    subtract(&m_addresses, address, bytes);
    subtract(&m_accounts, account, bytes);
}

qint64 MemoryBudget::inUse() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_total;
}

bool Reservation::setAccount(const QString& account) {
    if (!m_budget)
        return true;
    // Moved over as a whole, so that the account's share counts it too.
    const qint64 held = m_bytes;
    // release() sets m_bytes to 0, so growTo() takes the whole amount again under both keys. When
    // that fails, the reservation holds nothing.
    release();
    m_account = account;
    return growTo(held);
}

bool Reservation::growTo(qint64 bytes) {
    if (!m_budget || bytes <= m_bytes)
        return true;
    if (!m_budget->take(m_address, m_account, bytes - m_bytes))
        return false;
    m_bytes = bytes;
    return true;
}

void Reservation::force(qint64 bytes) {
    if (!m_budget)
        return;
    // From 100 bytes, force(130) takes 30 past the bounds and force(80) gives 20 back.
    if (bytes > m_bytes)
        m_budget->take(m_address, m_account, bytes - m_bytes, true);
    else if (bytes < m_bytes)
        m_budget->give(m_address, m_account, m_bytes - bytes);
    m_bytes = bytes;
}

void Reservation::release() {
    if (m_budget && m_bytes > 0)
        m_budget->give(m_address, m_account, m_bytes);
    // Zeroed so that a second release, such as the destructor's, gives nothing back twice.
    m_bytes = 0;
}
