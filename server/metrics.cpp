#include "server/metrics.h"

#include "server/log.h"
#include "server/router.h"

namespace {

const char* const kClasses[] = {"1xx", "2xx", "3xx", "4xx", "5xx"};
// In the order of Metrics::Quota, whose values index m_quotaRefusals: a new quota needs its name
// here at the same position, and room in that array.
const char* const kQuotas[] = {"documents", "stowra_files", "bytes", "pictures"};

void header(QByteArray* out, const char* name, const char* type, const char* help) {
    out->append("# HELP ").append(name).append(' ').append(help).append('\n');
    out->append("# TYPE ").append(name).append(' ').append(type).append('\n');
}

// The braces are left out when there are no labels.
void sample(QByteArray* out, const char* name, const QByteArray& labels, std::uint64_t value) {
    out->append(name);
    if (!labels.isEmpty())
        out->append('{').append(labels).append('}');
    out->append(' ').append(QByteArray::number(quint64(value))).append('\n');
}

// The labels naming a route: its method and its pattern, never a path as sent.
QByteArray routeLabels(const Route* route) {
    // One fixed pair of labels for all unmatched requests, so made-up paths and methods cannot add
    // new series.
    if (!route)
        return "method=\"other\",route=\"unmatched\"";
    return QByteArray("method=\"") + route->method + "\",route=\"" +
           QByteArray::fromStdString(routePattern(*route)) + '"';
}

} // namespace

Metrics& Metrics::instance() {
    // Built on the first call, and only once even when several threads make that call together.
    static Metrics metrics;
    return metrics;
}

// The array's size uses m_routes, which is set first because the class declares it first. The
// extra slot is the one for requests without a route.
Metrics::Metrics()
    : m_routes(allRoutes().size()), m_counts(std::make_unique<RouteCounts[]>(m_routes + 1)) {}

void Metrics::countRequest(const Route* route, int status, double seconds, std::int64_t bytesIn,
                           std::int64_t bytesOut) {
    const std::span<const Route> routes = allRoutes();
    // A null pointer, or one from outside the table, falls into the last slot, which keeps the
    // index in range.
    const size_t slot = route && route >= routes.data() && route < routes.data() + m_routes
                            ? size_t(route - routes.data())
                            : m_routes;
    RouteCounts& c = m_counts[slot];
    // 404 / 100 - 1 is 3, the place of "4xx". A status outside 100 to 599 counts in no class but
    // still enters the histogram and byte totals.
    const int statusClass = status / 100 - 1;
    if (statusClass >= 0 && statusClass < 5)
        ++c.byClass[size_t(statusClass)];
    size_t bucket = 0;
    // Bounds are inclusive: 0.005 s lands in bucket 0 and 0.03 s in bucket 3 (up to 0.05). Above
    // 10 s the loop stops at index 11, the +Inf bucket.
    while (bucket < kBuckets.size() && seconds > kBuckets[bucket])
        ++bucket;
    ++c.buckets[bucket];
    // Kept as whole microseconds so that the sum is an integer atomic: 0.25 s adds 250000.
    // Negative times count as 0, since converting them to unsigned would go wrong.
    c.microseconds += std::uint64_t(std::max(0.0, seconds) * 1e6);
    m_bytesIn += std::uint64_t(std::max<std::int64_t>(0, bytesIn));
    m_bytesOut += std::uint64_t(std::max<std::int64_t>(0, bytesOut));
}

QByteArray Metrics::render() const {
    QByteArray out;
    const std::span<const Route> routes = allRoutes();
    const auto labelsOf = [&](size_t slot) {
        return routeLabels(slot < m_routes ? &routes[slot] : nullptr);
    };

    header(&out, "velmora_http_requests_total", "counter",
           "Requests answered, by route and status class.");
    for (size_t slot = 0; slot <= m_routes; ++slot) {
        for (size_t k = 0; k < 5; ++k) {
            const std::uint64_t n = m_counts[slot].byClass[k];
            if (n > 0)
                sample(&out, "velmora_http_requests_total",
                       labelsOf(slot) + ",code_class=\"" + kClasses[k] + '"', n);
        }
    }

    header(&out, "velmora_http_request_duration_seconds", "histogram",
           "Time from a request's head to its answer, by route.");
    for (size_t slot = 0; slot <= m_routes; ++slot) {
        const RouteCounts& c = m_counts[slot];
        const QByteArray labels = labelsOf(slot);
        std::uint64_t cumulative = 0;
        for (size_t b = 0; b <= kBuckets.size(); ++b) {
            cumulative += c.buckets[b];
            const QByteArray le =
                b < kBuckets.size() ? QByteArray::number(kBuckets[b], 'g', 6) : "+Inf";
            sample(&out, "velmora_http_request_duration_seconds_bucket",
                   labels + ",le=\"" + le + '"', cumulative);
        }
        out.append("velmora_http_request_duration_seconds_sum{").append(labels).append("} ");
        out.append(QByteArray::number(double(c.microseconds) / 1e6, 'f', 6)).append('\n');
        sample(&out, "velmora_http_request_duration_seconds_count", labels, cumulative);
    }

    header(&out, "velmora_http_received_bytes_total", "counter", "Request body bytes received.");
    sample(&out, "velmora_http_received_bytes_total", {}, m_bytesIn);
    header(&out, "velmora_http_sent_bytes_total", "counter",
           "Reply body bytes sent, as sent (compressed or not).");
    sample(&out, "velmora_http_sent_bytes_total", {}, m_bytesOut);
    header(&out, "velmora_http_connections_open", "gauge", "Client connections open now.");
    sample(&out, "velmora_http_connections_open", {},
           std::uint64_t(std::max<std::int64_t>(0, m_connectionsOpen)));
    header(&out, "velmora_http_connections_refused_total", "counter",
           "Connections closed at once for --max-connections or --max-connections-per-address.");
    sample(&out, "velmora_http_connections_refused_total", {}, m_connectionsRefused);
    header(&out, "velmora_sign_in_failures_total", "counter",
           "Sign-ins refused for a wrong e-mail or password.");
    sample(&out, "velmora_sign_in_failures_total", {}, m_signInFailures);
    header(&out, "velmora_sign_in_lockouts_total", "counter",
           "Sign-ins refused (429) after repeated failures, before any password check.");
    sample(&out, "velmora_sign_in_lockouts_total", {}, m_signInLockouts);
    header(&out, "velmora_log_lines_dropped_total", "counter",
           "Log lines dropped because standard error was not read fast enough.");
    sample(&out, "velmora_log_lines_dropped_total", {}, droppedLogLines());
    header(&out, "velmora_quota_refusals_total", "counter", "Writes refused (507), by quota.");
    for (size_t q = 0; q < m_quotaRefusals.size(); ++q)
        sample(&out, "velmora_quota_refusals_total", QByteArray("quota=\"") + kQuotas[q] + '"',
               m_quotaRefusals[q]);
    header(&out, "velmora_event_streams_open", "gauge", "Event streams open now.");
    sample(&out, "velmora_event_streams_open", {},
           std::uint64_t(std::max<std::int64_t>(0, m_streamsOpen)));
    header(&out, "velmora_event_streams_refused_total", "counter",
           "Event streams refused for their account's or address's number, or the memory budget.");
    sample(&out, "velmora_event_streams_refused_total", {}, m_streamsRefused);
    header(&out, "velmora_event_streams_unread_total", "counter",
           "Event streams ended because their client did not read what they held.");
    sample(&out, "velmora_event_streams_unread_total", {}, m_streamsOverran);
    return out;
}
