// A strict RFC 4180 reader for the tests: records end in CR LF, a field is bare
// (no quote, CR or LF in it) or quoted (quotes doubled inside, any CR LF kept).
// Anything else (a lone LF, a quote inside a bare field, text after a closing
// quote, an unterminated quote, no CR LF after the last record) is an error, so
// that a file a spreadsheet would split differently fails the test.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace anodyne::test {

struct CsvRead {
    std::vector<QStringList> records;
    QString error; // empty when the whole text was read
};

inline CsvRead readCsv(const QString& text, QChar delimiter = QLatin1Char(','))
{
    CsvRead out;
    QStringList record;
    QString field;
    qsizetype i = 0;
    const qsizetype n = text.size();
    const auto fail = [&](const QString& why) {
        out.error = why + QStringLiteral(" at offset %1").arg(i);
        return out;
    };
    while (i < n) {
        field.clear();
        if (text[i] == QLatin1Char('"')) {
            ++i;
            for (;;) {
                if (i >= n)
                    return fail(QStringLiteral("unterminated quote"));
                if (text[i] == QLatin1Char('"')) {
                    if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i++];
            }
        } else {
            while (i < n && text[i] != delimiter && text[i] != QLatin1Char('\r') && text[i] != QLatin1Char('\n')) {
                if (text[i] == QLatin1Char('"'))
                    return fail(QStringLiteral("quote inside a bare field"));
                field += text[i++];
            }
        }
        record << field;
        if (i < n && text[i] == delimiter) {
            ++i;
            continue;
        }
        if (i + 1 < n && text[i] == QLatin1Char('\r') && text[i + 1] == QLatin1Char('\n')) {
            i += 2;
            out.records.push_back(record);
            record.clear();
            continue;
        }
        return fail(QStringLiteral("a field not followed by a delimiter or CR LF"));
    }
    if (!record.isEmpty())
        return fail(QStringLiteral("no CR LF after the last record"));
    return out;
}

// Empty when every record has as many fields as the first (the header).
inline QString fieldCountFault(const CsvRead& read)
{
    if (!read.error.isEmpty())
        return read.error;
    if (read.records.empty())
        return QStringLiteral("no header");
    const qsizetype header = read.records.front().size();
    for (std::size_t r = 1; r < read.records.size(); ++r)
        if (read.records[r].size() != header)
            return QStringLiteral("record %1 has %2 fields, the header %3")
                .arg(r)
                .arg(read.records[r].size())
                .arg(header);
    return {};
}

} // namespace anodyne::test
