/*
 * Lays out a table of labels, five players across and seventeen counters down, and fills it once
 * from the roster. BuildControls must run before Load, which writes through the label pointers it
 * creates. The value labels get neither text nor position until Load, because their width depends
 * on the figure shown. Both steps use the same column and row constants, which keeps captions,
 * heads and figures aligned.
 */
#include "accounts/ui/frmStatistics.h"

#include "accounts/ProgramState.h"
#include "ui/NameText.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace accounts_ui {

namespace {
// The client size is in pixels and goes to Qt as it is; the table positions below are twips and
// pass through twips_.
constexpr int ClientWidth = 640;
constexpr int ClientHeight = 420;

// The order is fixed by the first index of roster.PlayerStats. RowTop, IsDollarRow and the
// wide-caption test in BuildControls use the same index, so a row moved here must move in all of
// them.
constexpr std::array<const char*, 17> RowCaption = {
    "Hands Played", "Winnings",      "Losses",     "Net Winnings",  "Royal Flush",
    "4 Deuces",     "Royal Flush with Deuces",     "5 of a Kind",   "Royal Flush with Joker",
    "Straight Flush", "4 of a Kind", "Full House", "Flush",         "Straight",
    "3 of a Kind",  "2 Pair",        "Jacks or Better"};
constexpr std::array<int, 17> RowTop = {780,  1140, 1380, 1680, 2220, 2520, 2820, 3120, 3420,
                                        3720, 4020, 4320, 4620, 4920, 5220, 5520, 5820};
// The lines fall in the gaps between rows: the one at 1620 runs between Losses, which ends at 1380
// + 195 = 1575, and Net Winnings at 1680. There are fewer lines than rows, so the two indexes do
// not correspond.
constexpr std::array<int, 15> LineY = {540,  1020, 1620, 2460, 2760, 3060, 3360, 3660,
                                       3960, 4260, 4560, 4860, 5160, 5460, 5760};
constexpr int HeadLeft = 2400, HeadStep = 1260, HeadWidth = 1095, LabelHeight = 195;
constexpr int CaptionLeft = 300, CaptionWidth = 1095, WideCaptionWidth = 1815;
constexpr int LineLeft = 180, LineRight = 8760;

bool IsDollarRow(int row)
{
    // Rows 1 to 3 are Winnings, Losses and Net Winnings; the others are plain counts.
    return row >= 1 && row <= 3;
}

QString Indexed(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(index);
}
}  // namespace

frmStatistics::frmStatistics(QWidget* parent, platform::Platform& platform, const accounts::ProgramState& program)
    : QDialog(parent), twips_(platform)
{
    BuildControls();
    Load(program);
}

void frmStatistics::BuildControls()
{
    setObjectName(QStringLiteral("frmStatistics"));
    setWindowTitle(QStringLiteral("Statistics"));
    ui::SetUpFixedDialog(*this, {ClientWidth, ClientHeight});

    Frame1 = ui::Place<QGroupBox>(this, QStringLiteral("Frame1"), twips_, {240, 60, 8955, 6135});

    cmdCancel = ui::Place<QPushButton>(Frame1, QStringLiteral("cmdCancel"), twips_, {420, 180, 1215, 315},
                                       QStringLiteral("&Ok"));
    QObject::connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    for (int k = 0; k < 5; ++k) {
        auto* head = ui::Place<QLabel>(Frame1, Indexed("Label1", k), twips_,
                                       {HeadLeft + HeadStep * k, 240, HeadWidth, LabelHeight});
        head->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        head->setTextFormat(Qt::PlainText);
        Label1[static_cast<std::size_t>(k)] = head;
    }
    for (int r = 0; r < 17; ++r) {
        const auto row = static_cast<std::size_t>(r);
        // Rows 6 and 8 have the long "Royal Flush with ..." captions. Even the wide label ends at
        // 300 + 1815 = 2115, short of the first column at 2400.
        const int width = (r == 6 || r == 8) ? WideCaptionWidth : CaptionWidth;
        auto* caption = ui::Place<QLabel>(Frame1, Indexed("Label2", r), twips_,
                                          {CaptionLeft, RowTop[row], width, LabelHeight},
                                          QString::fromLatin1(RowCaption[row]));
        caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        Label2[row] = caption;
        for (int n = 1; n <= 5; ++n) {
            auto* value = new QLabel(Frame1);
            // For n = 3 and r = 7 the name is "lblPlayer3(7)". The temporary byte array lives
            // until the call ends, so its pointer stays valid inside Indexed.
            value->setObjectName(Indexed(QStringLiteral("lblPlayer%1").arg(n).toLatin1().constData(), r));
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            lblPlayer[static_cast<std::size_t>(n - 1)][row] = value;
        }
    }
    for (int i = 0; i < 15; ++i) {
        auto* line = new QFrame(Frame1);
        line->setObjectName(Indexed("Line1", i));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        line->setLineWidth(1);
        // The width is the difference of two converted ends, not a converted length, so rounding
        // cannot shift the right end.
        line->setGeometry(twips_.X(LineLeft), twips_.Y(LineY[static_cast<std::size_t>(i)]),
                          twips_.X(LineRight) - twips_.X(LineLeft), 1);
        Line1[static_cast<std::size_t>(i)] = line;
    }
}

void frmStatistics::Load(const accounts::ProgramState& program)
{
    move(ui::StartPosition(twips_));
    setFixedSize(ClientWidth, ClientHeight);

    const auto& roster = program.roster;
    for (std::size_t k = 0; k < 5; ++k)
        Label1[k]->setText(ui::NameText(roster.PlayerName[k]));

    // A value label is as wide as its text and keeps its right edge under
    // the column head, so the figures of a column line up on the right.
    const QFontMetrics metrics(font());
    for (int r = 0; r < 17; ++r) {
        const auto row = static_cast<std::size_t>(r);
        const QString prefix = IsDollarRow(r) ? QStringLiteral("$") : QString();
        for (int n = 1; n <= 5; ++n) {
            QLabel* value = lblPlayer[static_cast<std::size_t>(n - 1)][row];
            const QString text = prefix + QString::number(roster.PlayerStats[row][static_cast<std::size_t>(n - 1)]);
            value->setText(text);
            // For n = 3 the edge is 2400 + 2 * 1260 + 1095 = 6015 twips, where the head of the
            // third column also ends.
            const int right = twips_.X(HeadLeft + HeadStep * (n - 1) + HeadWidth);
            const int width = metrics.horizontalAdvance(text);
            value->setGeometry(right - width, twips_.Y(RowTop[row]), width, twips_.Y(LabelHeight));
        }
    }
}

void frmStatistics::cmdCancel_Click()
{
    // Despite the member's name the button reads "&Ok", and the dialog closes as accepted.
    accept();
}

}  // namespace accounts_ui
