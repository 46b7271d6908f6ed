#include "ui/tank/partspanel.h"

#include "ui/common/partstexts.h"
#include "ui/common/spinfield.h"
#include "ui/tank/partstext.h"

#include "design/numtext.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace anodyne::ui {
namespace {

using P = PartsText;

QDoubleSpinBox* spin(QWidget* parent, const QString& name, double least, double most, int decimals)
{
    auto* s = new QDoubleSpinBox(parent);
    s->setObjectName(name);
    s->setRange(least, most);
    s->setDecimals(decimals);
    return s;
}

QSettings settings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Anodyne PA"),
                     QStringLiteral("anodyne-pa"));
}

double number(const QSettings& s, const QString& key, double fallback, double least, double most)
{
    bool ok = false;
    const double v = s.value(key).toDouble(&ok);
    return ok && std::isfinite(v) && v >= least && v <= most ? v : fallback;
}

QString resonancesText(const std::vector<double>& mhz, char separator)
{
    QStringList words;
    for (const double f : mhz)
        words << QString::fromStdString(generalText(static_cast<long double>(f), separator));
    return words.join(QLatin1String("; "));
}

} // namespace

std::vector<double> resonancesFromText(const QString& text, char separator)
{
    std::vector<double> out;
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts)) {
        const std::optional<long double> v = tryParseNumber(word.toStdString(), separator);
        if (v && std::isfinite(static_cast<double>(*v)) && *v > 0)
            out.push_back(static_cast<double>(*v));
    }
    return out;
}

PartsPanel::PartsPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PartsPanel"));
    auto* variables = new QGroupBox(text(P::VariablesGroup), this);
    auto* grid = new QFormLayout(variables);
    grid->setVerticalSpacing(2);
    const auto variableRow = [&](P caption, QDoubleSpinBox*& lo, QDoubleSpinBox*& hi, QDoubleSpinBox*& kv,
                                 const QString& name) {
        lo = spin(variables, name + QStringLiteral("Min"), 0, 10000, 1);
        hi = spin(variables, name + QStringLiteral("Max"), 1, 100000, 1);
        kv = spin(variables, name + QStringLiteral("Kv"), 0.1, 100, 1);
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(text(P::MinimumPf), variables));
        row->addWidget(lo);
        row->addWidget(new QLabel(text(P::MaximumPf), variables));
        row->addWidget(hi);
        row->addWidget(new QLabel(text(P::RatingKv), variables));
        row->addWidget(kv);
        grid->addRow(text(caption), row);
    };
    variableRow(P::TuningVariable, tuningMin_, tuningMax_, tuningKv_, QStringLiteral("TuningVariable"));
    variableRow(P::LoadingVariable, loadingMin_, loadingMax_, loadingKv_, QStringLiteral("LoadingVariable"));
    feed_ = new QComboBox(variables);
    feed_->setObjectName(QStringLiteral("FeedCombo"));
    feed_->addItems({text(P::ShuntFeed), text(P::SeriesFeed)});
    grid->addRow(text(P::FeedCaption), feed_);

    auto* choke = new QGroupBox(text(P::ChokeGroup), this);
    auto* chokeForm = new QFormLayout(choke);
    chokeForm->setVerticalSpacing(2);
    chokeUh_ = spin(choke, QStringLiteral("ChokeUh"), 0, 100000, 1);
    chokeQ_ = spin(choke, QStringLiteral("ChokeQ"), 1, 10000, 0);
    resonances_ = new QLineEdit(choke);
    resonances_->setObjectName(QStringLiteral("ChokeResonances"));
    chokeForm->addRow(text(P::ChokeInductance), chokeUh_);
    chokeForm->addRow(text(P::ChokeQ), chokeQ_);
    chokeForm->addRow(text(P::ChokeResonances), resonances_);

    auto* suppressor = new QGroupBox(text(P::SuppressorGroup), this);
    auto* supForm = new QFormLayout(suppressor);
    supForm->setVerticalSpacing(2);
    suppressorNh_ = spin(suppressor, QStringLiteral("SuppressorNh"), 0, 100000, 0);
    suppressorOhm_ = spin(suppressor, QStringLiteral("SuppressorOhm"), 0, 100000, 1);
    suppressorW_ = spin(suppressor, QStringLiteral("SuppressorWatts"), 0.1, 1000, 1);
    leadNh_ = spin(suppressor, QStringLiteral("AnodeLeadNh"), 0, 10000, 0);
    supForm->addRow(text(P::SuppressorNh), suppressorNh_);
    supForm->addRow(text(P::SuppressorOhm), suppressorOhm_);
    supForm->addRow(text(P::SuppressorRating), suppressorW_);
    supForm->addRow(text(P::AnodeLead), leadNh_);

    const QStringList titles = partsTableHeader();
    table_ = new QTableWidget(0, static_cast<int>(titles.size()), this);
    table_->setObjectName(QStringLiteral("PartsTable"));
    table_->setHorizontalHeaderLabels(titles);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setStretchLastSection(true);

    auto* entries = new QHBoxLayout;
    entries->addWidget(variables, 2);
    entries->addWidget(choke, 1);
    entries->addWidget(suppressor, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(entries);
    layout->addWidget(table_, 1);

    for (QDoubleSpinBox* s : {tuningMin_, tuningMax_, tuningKv_, loadingMin_, loadingMax_, loadingKv_, chokeUh_, chokeQ_,
                              suppressorNh_, suppressorOhm_, suppressorW_, leadNh_})
        connect(s, &QDoubleSpinBox::valueChanged, this, &PartsPanel::changed);
    connect(feed_, &QComboBox::currentIndexChanged, this, &PartsPanel::changed);
    connect(resonances_, &QLineEdit::editingFinished, this, &PartsPanel::changed);
}

tank::PartsOptions PartsPanel::options() const
{
    tank::PartsOptions o;
    o.tuning = {tuningMin_->value(), tuningMax_->value(), tuningKv_->value()};
    o.loading = {loadingMin_->value(), loadingMax_->value(), loadingKv_->value()};
    o.feed = feed_->currentIndex() == 1 ? tank::Feed::Series : tank::Feed::Shunt;
    o.choke.uh = chokeUh_->value();
    o.choke.q = chokeQ_->value();
    o.choke.seriesResonancesMHz = resonancesFromText(resonances_->text(), userDecimalSeparator());
    o.suppressor = {suppressorNh_->value(), suppressorOhm_->value(), suppressorW_->value()};
    o.anodeLeadNh = leadNh_->value();
    return o;
}

void PartsPanel::setOptions(const tank::PartsOptions& o)
{
    const QSignalBlocker blockers[] = {QSignalBlocker(tuningMin_), QSignalBlocker(tuningMax_), QSignalBlocker(tuningKv_),
                                       QSignalBlocker(loadingMin_), QSignalBlocker(loadingMax_),
                                       QSignalBlocker(loadingKv_), QSignalBlocker(feed_), QSignalBlocker(chokeUh_),
                                       QSignalBlocker(chokeQ_), QSignalBlocker(resonances_),
                                       QSignalBlocker(suppressorNh_), QSignalBlocker(suppressorOhm_),
                                       QSignalBlocker(suppressorW_), QSignalBlocker(leadNh_)};
    tuningMin_->setValue(o.tuning.minPf);
    tuningMax_->setValue(o.tuning.maxPf);
    tuningKv_->setValue(o.tuning.kv);
    loadingMin_->setValue(o.loading.minPf);
    loadingMax_->setValue(o.loading.maxPf);
    loadingKv_->setValue(o.loading.kv);
    feed_->setCurrentIndex(o.feed == tank::Feed::Series ? 1 : 0);
    chokeUh_->setValue(o.choke.uh);
    chokeQ_->setValue(o.choke.q);
    resonances_->setText(resonancesText(o.choke.seriesResonancesMHz, userDecimalSeparator()));
    suppressorNh_->setValue(o.suppressor.nh);
    suppressorOhm_->setValue(o.suppressor.ohm);
    suppressorW_->setValue(o.suppressor.ratingW);
    leadNh_->setValue(o.anodeLeadNh);
}

void PartsPanel::show(const TankRun& run, char separator)
{
    const bool ok = run.plan.ok() && run.parts.ok;
    table_->setRowCount(ok ? static_cast<int>(run.plan.bands.size()) : 0);
    if (!ok)
        return;
    for (std::size_t b = 0; b < run.plan.bands.size(); ++b) {
        const QStringList cells = partsRowCells(run.plan, run.parts, b, separator);
        for (int col = 0; col < table_->columnCount() && col < cells.size(); ++col) {
            auto* item = new QTableWidgetItem(cells[col]);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (col > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(static_cast<int>(b), col, item);
        }
    }
    table_->resizeColumnsToContents();
}

tank::PartsOptions loadPartsOptions()
{
    const tank::PartsOptions d;
    const QSettings s = settings();
    tank::PartsOptions o;
    const auto variable = [&](const QString& key, const tank::VariableCapacitor& fallback) {
        tank::VariableCapacitor v{number(s, key + QStringLiteral("/minPf"), fallback.minPf, 0, 10000),
                                  number(s, key + QStringLiteral("/maxPf"), fallback.maxPf, 1, 100000),
                                  number(s, key + QStringLiteral("/kV"), fallback.kv, 0.1, 100)};
        return v.minPf < v.maxPf ? v : fallback;
    };
    o.tuning = variable(QStringLiteral("tank/parts/tuning"), d.tuning);
    o.loading = variable(QStringLiteral("tank/parts/loading"), d.loading);
    o.feed = s.value(QStringLiteral("tank/parts/seriesFeed"), false).toBool() ? tank::Feed::Series : tank::Feed::Shunt;
    o.choke.uh = number(s, QStringLiteral("tank/parts/chokeUh"), d.choke.uh, 0, 100000);
    o.choke.q = number(s, QStringLiteral("tank/parts/chokeQ"), d.choke.q, 1, 10000);
    o.choke.seriesResonancesMHz =
        resonancesFromText(s.value(QStringLiteral("tank/parts/chokeResonancesMHz")).toString(), '.');
    o.suppressor.nh = number(s, QStringLiteral("tank/parts/suppressorNh"), d.suppressor.nh, 0, 100000);
    o.suppressor.ohm = number(s, QStringLiteral("tank/parts/suppressorOhm"), d.suppressor.ohm, 0, 100000);
    o.suppressor.ratingW = number(s, QStringLiteral("tank/parts/suppressorWatts"), d.suppressor.ratingW, 0.1, 1000);
    o.anodeLeadNh = number(s, QStringLiteral("tank/parts/anodeLeadNh"), d.anodeLeadNh, 0, 10000);
    return o;
}

void savePartsOptions(const tank::PartsOptions& o)
{
    QSettings s = settings();
    const auto variable = [&](const QString& key, const tank::VariableCapacitor& v) {
        s.setValue(key + QStringLiteral("/minPf"), v.minPf);
        s.setValue(key + QStringLiteral("/maxPf"), v.maxPf);
        s.setValue(key + QStringLiteral("/kV"), v.kv);
    };
    variable(QStringLiteral("tank/parts/tuning"), o.tuning);
    variable(QStringLiteral("tank/parts/loading"), o.loading);
    s.setValue(QStringLiteral("tank/parts/seriesFeed"), o.feed == tank::Feed::Series);
    s.setValue(QStringLiteral("tank/parts/chokeUh"), o.choke.uh);
    s.setValue(QStringLiteral("tank/parts/chokeQ"), o.choke.q);
    s.setValue(QStringLiteral("tank/parts/chokeResonancesMHz"), resonancesText(o.choke.seriesResonancesMHz, '.'));
    s.setValue(QStringLiteral("tank/parts/suppressorNh"), o.suppressor.nh);
    s.setValue(QStringLiteral("tank/parts/suppressorOhm"), o.suppressor.ohm);
    s.setValue(QStringLiteral("tank/parts/suppressorWatts"), o.suppressor.ratingW);
    s.setValue(QStringLiteral("tank/parts/anodeLeadNh"), o.anodeLeadNh);
}

} // namespace anodyne::ui
