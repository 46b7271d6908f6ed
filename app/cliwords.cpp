#include "cliwords.h"

#include "echo.h"
#include "tubesource.h"

#include "ui/common/partstexts.h"
#include "ui/common/texts.h"

#include <QStringList>

namespace anodyne::cli {

using ui::CliText;
using ui::text;

QString shown(const std::string& bytes) { return QString::fromStdString(echoed(bytes)); }

QString helpText(const QString& program)
{
    QStringList names;
    for (const std::string& n : settingNames())
        names << QString::fromStdString(n);
    const std::pair<const char*, CliText> options[] = {
        {"--sheet", CliText::HelpSheet},
        {"--bands", CliText::HelpBands},
        {"--netlist", CliText::HelpNetlist},
        {"--tank", CliText::HelpTank},
        {"--input-method METHOD", CliText::HelpInputMethod},
        {"--output-method METHOD", CliText::HelpOutputMethod},
        {"--frequency MHZ", CliText::HelpFrequency},
        {"--topology pi|pi-l", CliText::HelpTopology},
        {"--rm OHMS|geometric", CliText::HelpRm},
        {"--set NAME=VALUE", CliText::HelpSet},
        {"--tube NAME", CliText::HelpTube},
        {"--coil-diameter MM", CliText::HelpCoilDiameter},
        {"--conductor MM", CliText::HelpConductor},
        {"--tubing MM", CliText::HelpTubing},
        {"--pitch MM", CliText::HelpPitch},
        {"--load-swr SWR", CliText::HelpLoadSwr},
        {"--shorted", CliText::HelpShorted},
    };
    const std::pair<const char*, ui::PartsText> partsOptions[] = {
        {"--high-coil-diameter MM", ui::PartsText::HelpHighCoilDiameter},
        {"--high-conductor MM", ui::PartsText::HelpHighConductor},
        {"--high-tubing MM", ui::PartsText::HelpHighTubing},
        {"--high-pitch MM", ui::PartsText::HelpHighPitch},
        {"--high-from MHZ", ui::PartsText::HelpHighFrom},
        {"--l2-coil-diameter MM", ui::PartsText::HelpL2CoilDiameter},
        {"--l2-conductor MM", ui::PartsText::HelpL2Conductor},
        {"--l2-tubing MM", ui::PartsText::HelpL2Tubing},
        {"--l2-pitch MM", ui::PartsText::HelpL2Pitch},
        {"--band-q BAND=Q", ui::PartsText::HelpBandQ},
        {"--feed shunt|series", ui::PartsText::HelpFeed},
        {"--tuning-range MIN:MAX:KV", ui::PartsText::HelpTuningRange},
        {"--loading-range MIN:MAX:KV", ui::PartsText::HelpLoadingRange},
        {"--choke-uh UH", ui::PartsText::HelpChokeUh},
        {"--choke-q Q", ui::PartsText::HelpChokeQ},
        {"--choke-resonance MHZ", ui::PartsText::HelpChokeResonance},
        {"--suppressor-nh NH", ui::PartsText::HelpSuppressorNh},
        {"--suppressor-ohm OHMS", ui::PartsText::HelpSuppressorOhm},
        {"--suppressor-watts W", ui::PartsText::HelpSuppressorWatts},
        {"--anode-lead-nh NH", ui::PartsText::HelpAnodeLead},
    };
    const std::pair<const char*, CliText> closing[] = {
        {"--help", CliText::HelpHelp},
        {"--version", CliText::HelpVersion},
    };
    QString out = text(CliText::HelpUsage).arg(program) + QLatin1String("\n\n") + text(CliText::HelpAbout) +
                  QLatin1String("\n\n") + text(CliText::HelpOptions) + QLatin1Char('\n');
    for (const auto& [option, help] : options) {
        QString line = text(help);
        if (help == CliText::HelpSet)
            line = line.arg(names.join(QLatin1String(", ")));
        out += QLatin1String("  ") + QString::fromLatin1(option).leftJustified(26) + line + QLatin1Char('\n');
    }
    for (const auto& [option, help] : partsOptions)
        out += QLatin1String("  ") + QString::fromLatin1(option).leftJustified(25) + QLatin1Char(' ') + ui::text(help) +
               QLatin1Char('\n');
    for (const auto& [option, help] : closing)
        out += QLatin1String("  ") + QString::fromLatin1(option).leftJustified(26) + text(help) + QLatin1Char('\n');
    return out + QLatin1Char('\n') + text(CliText::HelpExitCodes) + QLatin1Char('\n');
}

QString usageWording(const UsageError& e)
{
    const QString subject = shown(e.subject);
    const QString value = shown(e.value);
    const QString low = QString::fromStdString(e.low);
    const QString high = QString::fromStdString(e.high);
    switch (e.fault) {
    case UsageFault::UnknownOption: return text(CliText::UnknownOption).arg(subject);
    case UsageFault::MissingValue: return text(CliText::MissingValue).arg(subject);
    case UsageFault::UnexpectedValue: return text(CliText::UnexpectedValue).arg(subject, value);
    case UsageFault::NoMode: return text(CliText::NoMode);
    case UsageFault::TwoModes: return text(CliText::TwoModes);
    case UsageFault::TwoFiles: return text(CliText::TwoFiles).arg(value);
    case UsageFault::UnknownMethod: return text(CliText::UnknownMethod).arg(value);
    case UsageFault::NotANumber: return text(CliText::NotANumber).arg(subject, value);
    case UsageFault::OutOfRange: return text(CliText::OutOfRange).arg(subject, value, low, high);
    case UsageFault::NotPositive: return text(CliText::NotPositive).arg(subject, value);
    case UsageFault::PitchNotAboveWire: return text(CliText::PitchNotAboveWire).arg(value, low);
    case UsageFault::SwrBelowOne: return text(CliText::SwrBelowOne).arg(value);
    case UsageFault::UnknownTopology: return text(CliText::UnknownTopology).arg(value);
    case UsageFault::BadImage: return text(CliText::BadImage).arg(value);
    case UsageFault::ImageNeedsPiL: return text(CliText::ImageNeedsPiL);
    case UsageFault::ImageOutOfRange: return text(CliText::ImageOutOfRange).arg(value, low, high);
    case UsageFault::SetWithoutValue: return text(CliText::SetWithoutValue).arg(value);
    case UsageFault::UnknownEntry: {
        QStringList names;
        for (const std::string& n : settingNames())
            names << QString::fromStdString(n);
        return text(CliText::UnknownEntry).arg(subject, names.join(QLatin1String(", ")));
    }
    case UsageFault::BadChoice: return text(CliText::BadChoice).arg(subject, value, low, high);
    case UsageFault::TwoConductors: return text(CliText::TwoConductors);
    case UsageFault::NotForMode: return text(CliText::NotForMode).arg(subject);
    case UsageFault::BadCapacitorRange: return ui::text(ui::PartsText::BadCapacitorRange).arg(subject, value);
    case UsageFault::BadBandQ: return ui::text(ui::PartsText::BadBandQ).arg(value, low, high);
    case UsageFault::UnknownBand: return ui::text(ui::PartsText::UnknownBand).arg(value, low);
    case UsageFault::BadFeed: return ui::text(ui::PartsText::BadFeed).arg(value);
    case UsageFault::WindingPitch: return ui::text(ui::PartsText::WindingPitch).arg(subject, value, low);
    case UsageFault::WindingConductors: return ui::text(ui::PartsText::WindingConductors).arg(subject, value);
    case UsageFault::UnknownTube: {
        QStringList names;
        for (const std::string& n : tubeNames())
            names << QString::fromStdString(n);
        return text(CliText::UnknownTube).arg(value, names.isEmpty() ? QStringLiteral("-") : names.join(QLatin1String(", ")));
    }
    }
    return {};
}

} // namespace anodyne::cli
