#include "report/table.h"

#include "design/numtext.h"

namespace anodyne::report {

std::optional<std::size_t> Table::columnOf(int id) const
{
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].id == id)
            return i;
    return std::nullopt;
}

QStringList headerFields(const Table& table, Wording wording)
{
    QStringList out;
    const bool english = wording == Wording::English;
    for (const Column& c : table.columns)
        out << (english ? c.englishCaption : c.caption);
    out << (english ? table.englishNoteCaption : table.noteCaption);
    return out;
}

QString cellText(const Table& table, std::size_t row, std::size_t column, char separator, Wording wording)
{
    const Cell& cell = table.rows.at(row).cells.at(column);
    const int decimals = table.columns.at(column).decimals;
    if (cell.number && decimals >= 0)
        return QString::fromStdString(fixedText(*cell.number, decimals, separator));
    const QString& words = wording == Wording::English && !cell.englishText.isEmpty() ? cell.englishText : cell.text;
    return cell.decimalName ? QString::fromStdString(withSeparator(words.toStdString(), separator)) : words;
}

QString notesText(const Row& row, Wording wording, char separator)
{
    QStringList parts;
    for (const Note& n : row.notes)
        parts << noteText(n, wording, separator);
    return parts.join(QStringLiteral("; "));
}

QStringList rowFields(const Table& table, std::size_t row, Wording wording, char separator)
{
    QStringList out;
    for (std::size_t c = 0; c < table.columns.size(); ++c)
        out << cellText(table, row, c, separator, wording);
    out << notesText(table.rows.at(row), wording, separator);
    return out;
}

QString delimitedField(const QString& field, QChar delimiter)
{
    if (!field.contains(delimiter) && !field.contains(QLatin1Char('"')) && !field.contains(QLatin1Char('\r')) &&
        !field.contains(QLatin1Char('\n')))
        return field;
    QString out = field;
    out.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

QString delimitedLine(const QStringList& fields, QChar delimiter)
{
    QString out;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += delimiter;
        out += delimitedField(fields[i], delimiter);
    }
    return out + QStringLiteral("\r\n");
}

namespace {

QString tableText(const Table& table, QChar delimiter, Wording wording, char separator)
{
    QString out = delimitedLine(headerFields(table, wording), delimiter);
    for (std::size_t r = 0; r < table.rows.size(); ++r)
        out += delimitedLine(rowFields(table, r, wording, separator), delimiter);
    return out;
}

} // namespace

QString csvText(const Table& table) { return tableText(table, QLatin1Char(','), Wording::English, '.'); }

QString tabbedText(const Table& table, char separator)
{
    return tableText(table, QLatin1Char('\t'), Wording::Translated, separator);
}

} // namespace anodyne::report
