/*
 * Builds the basic strategy editor window and leaves the table's logic to editor_. The window has
 * a felt grid of clickable choice cells, the dealer up-card heads, row heads, a colour legend and
 * a column of buttons. After building the widgets, the constructor calls FormLoad and shows
 * whichever table editor_ reports as shown. ShowTable switches between the hard, soft and pairs
 * tables by relabelling the title, row heads and every cell from editor_. A cell click goes
 * through eventFilter to ClickCell and relabels just that cell. Each other button calls editor_
 * and then refreshes what it can change.
 */
#include "training/frmStrategy.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QApplication>
#include <QPushButton>

#include "core/Character.h"
#include "core/Guarded.h"
#include "widgets/BankLook.h"
#include "widgets/DialogFrame.h"
#include "widgets/HelpImage.h"
#include "settings/frmOpenDialog.h"
#include "widgets/ShadowLabel.h"
#include "core/CharacterHelp.h"
#include "training/StrategyCodes.h"

namespace fw {

namespace {

// 7155 x 5835 twips; the table 5685 x 4470 twips. Twips are fifteenths of a pixel.
constexpr int kWidth = 477;
constexpr int kHeight = 389;
// QRect::right() is 12 + 379 - 1 = 390, so the buttons placed at right() + 10 start at x 400 and
// end at 468.
constexpr QRect kTableArea{12, 48, 379, 298};
// Cells are 300 twips wide at a pitch of 285, so neighbouring borders overlap.
constexpr int kCellLeft = 29;
constexpr int kCellTop = 62;
// ColouredBox shrinks each 20-pixel outline to an 18-pixel label at offset 1. A cell at x
// therefore covers x+1 to x+18, and the next cell starts at x+19, so the border line at x+19 is
// shared.
constexpr int kCellPitch = 19;
constexpr int kCellSize = 20;
// Head labels are 18 tall (kCellSize - 2), and the felt draws their divider from y 39 to 60.
constexpr int kHeadTop = 41;
// Legend samples stand in a column at x 236, one every 22 pixels down from kCellTop.
constexpr int kLegendLeft = 236;
constexpr int kLegendPitch = 22;

const QColor kFelt(0, 128, 0);
// Used for the heads of columns 6 to 10 ("7" to "A"); the first five heads keep the dialog's
// window colour.
const QColor kLateHeads(224, 224, 224);

// Indexed by column - 1 when the heads are built.
constexpr const char* kUpCards[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "A"};

constexpr const char* kHelpSpeech[] = {
    "Here's where you define a Basic Strategy or open a saved Strategy.  \r\n",
    "The Basic Strategy will tell you what play to make in any given situation.  ",
    "Once you have defined your Basic Strategy you need to save it and give it a name.  ",
    "When you're ready to begin Training Mode, click the 'Use' button and I'll tell you any time you make a wrong "
    "move. ",
    "If you want to turn Training Mode off, just click the 'Stop Using' button.  ",
};

// Unpacks a 0xRRGGBB value, for example 0x00FF80 gives red 0, green 255 and blue 128.
QColor Rgb(std::uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// Bold 13-pixel font shared by the choice cells, the up-card heads and the legend samples.
QFont CellFont() {
    QFont font("Liberation Sans");
    font.setPixelSize(13);
    font.setBold(true);
    return font;
}

// A box whose black single border the felt draws beneath it: the box covers the inside
// of its outline, so neighbours at a pitch one pixel short of their width share a line.
QLabel* ColouredBox(QWidget* owner, const QString& name, const QString& text, QRect outline) {
    auto* box = new QLabel(text, owner);
    box->setObjectName(name);
    box->setGeometry(outline.adjusted(1, 1, -1, -1));
    box->setAlignment(Qt::AlignCenter);
    box->setFont(CellFont());
    box->setAutoFillBackground(true);
    return box;
}

// The background change shows because ColouredBox turns on autoFillBackground.
void Paint(QLabel& box, const QColor& background, const QColor& text) {
    QPalette colours = box.palette();
    colours.setColor(QPalette::Window, background);
    colours.setColor(QPalette::WindowText, text);
    box.setPalette(colours);
}

// The table's felt, with the double line between the dealer's weak and strong cards.
class TableFelt : public QWidget {
public:
    explicit TableFelt(QWidget* parent) : QWidget(parent) {
        setObjectName("picTable");
        BankLook::PaintGreen(*this);
    }

protected:
    // The double line sits at x = 29 + 5 * 19 = 124, drawn at 123 and 125 from y 39 to 60, between
    // the heads of columns 5 and 6. Each pass of the grid loop draws one vertical and one
    // horizontal border 19 pixels apart. The legend squares are drawn with width 19, which Qt
    // strokes across 20 pixels to match a cell's outline.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(Qt::black, 1));
        const int x = kCellLeft + 5 * kCellPitch;
        for (int line : {x - 1, x + 1}) p.drawLine(line, kHeadTop - 2, line, kCellTop - 2);
        // The grid's and the legend samples' borders.
        const int gridEnd = kCellLeft + StrategyTable::kColumns * kCellPitch;
        for (int i = 0; i <= StrategyTable::kColumns; ++i) {
            p.drawLine(kCellLeft + i * kCellPitch, kCellTop, kCellLeft + i * kCellPitch, kCellTop + 10 * kCellPitch);
            p.drawLine(kCellLeft, kCellTop + i * kCellPitch, gridEnd, kCellTop + i * kCellPitch);
        }
        for (int i = 0; i < static_cast<int>(StrategyCodes::All().size()); ++i)
            p.drawRect(kLegendLeft, kCellTop + i * kLegendPitch, kCellSize - 1, kCellSize - 1);
    }
};

}  // namespace

frmStrategy::frmStrategy(QWidget* parent, TrainingContext& context, StrategyTable& table)
    : QDialog(parent, DialogFrame::Flags()),
      context_(context),
      editor_(context, table) {
    setObjectName("frmStrategy");
    setWindowTitle("Basic Strategy");
    setFixedSize(kWidth, kHeight);

    auto* heading = BankLook::Caption(this, "lblHeading", "Basic Strategy", {12, 4, 300, 22});
    heading->setColour(kFelt);
    heading->setFontPixels(18, true);
    lblStrategyName_ = BankLook::Caption(this, "lblStrategyName", "Name: User Defined", {14, 26, 370, 18});
    lblStrategyName_->setColour(kFelt);
    imgHelp_ = new HelpImage(this);
    imgHelp_->move(kWidth - 12 - imgHelp_->width(), 6);
    imgHelp_->setToolTip("Help");
    connect(imgHelp_, &HelpImage::clicked, this, &frmStrategy::OnHelp);

    picTable_ = new TableFelt(this);
    picTable_->setGeometry(kTableArea);
    BuildTable(*picTable_);
    BuildLegend(*picTable_);
    BuildButtons();

    // Runs before ShowTable, because the table to show is read from editor_.Shown().
    editor_.FormLoad();
    ShowTable(editor_.Shown(), "frmStrategy.FormLoad");
}

void frmStrategy::BuildTable(QWidget& picTable) {
    lblTitle_ = BankLook::Caption(&picTable, "lblTitle", {}, {kCellLeft, 2, 190, 18});
    QFont titleFont("Liberation Sans");
    titleFont.setPixelSize(13);
    titleFont.setBold(true);
    titleFont.setUnderline(true);
    lblTitle_->setFont(titleFont);
    BankLook::Caption(&picTable, "lblUpCardCaption", "Dealer's Up Card", {kCellLeft, 21, 190, 18},
                      Qt::AlignHCenter | Qt::AlignVCenter);
    for (int column = 1; column <= StrategyTable::kColumns; ++column) {
        auto* head = ColouredBox(&picTable, QString("lblUpCard(%1)").arg(column), kUpCards[column - 1],
                                 {kCellLeft + (column - 1) * kCellPitch, kHeadTop, kCellSize, kCellSize - 2});
        // Columns 1 to 5 keep the window colour, and later columns get kLateHeads.
        Paint(*head, column <= 5 ? palette().color(QPalette::Window) : kLateHeads, Qt::black);
    }
    for (int k = 1; k <= StrategyTable::kRows; ++k) {
        // lblHand(k) sits on row kRows + 1 - k, so lblHand(1) is the bottom row; ShowTable fills
        // it with RowHead(k) using the same k.
        const int row = StrategyTable::kRows + 1 - k;
        lblHand_[static_cast<std::size_t>(k - 1)] =
            BankLook::Caption(&picTable, QString("lblHand(%1)").arg(k).toUtf8().constData(), {},
                              {2, kCellTop + (row - 1) * kCellPitch, kCellLeft - 4, kCellSize}, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int row = 1; row <= StrategyTable::kRows; ++row) {
        for (int column = 1; column <= StrategyTable::kColumns; ++column) {
            // Each box is stored at its 1-based cell number minus one, and eventFilter turns the
            // array position back into that cell number. The initial "S" is replaced once SetTable
            // runs.
            const int cell = StrategyTable::CellNumber(row, column);
            QLabel* box = ColouredBox(&picTable, QString("lblChoice(%1)").arg(cell), "S",
                                      {kCellLeft + (column - 1) * kCellPitch, kCellTop + (row - 1) * kCellPitch,
                                       kCellSize, kCellSize});
            // Every choice cell is watched, so a click reaches eventFilter.
            box->installEventFilter(this);
            lblChoice_[static_cast<std::size_t>(cell - 1)] = box;
        }
    }
}

// One sample and one caption per StrategyCodes::All() entry; the running index sets each object's
// name and its y position.
void frmStrategy::BuildLegend(QWidget& picTable) {
    int index = 0;
    for (const StrategyCodes::Look& look : StrategyCodes::All()) {
        const int top = kCellTop + index * kLegendPitch;
        QLabel* sample = ColouredBox(&picTable, QString("lblLegend(%1)").arg(index), QString::fromUtf8(look.code.data(), look.code.size()),
                                     {kLegendLeft, top, kCellSize, kCellSize});
        Paint(*sample, Rgb(look.background), Rgb(look.text));
        BankLook::Caption(&picTable, QString("lblLegendText(%1)").arg(index).toUtf8().constData(),
                          QString::fromUtf8(look.legend.data(), look.legend.size()), {kLegendLeft + 26, top, 112, kCellSize});
        ++index;
    }
    // The one line too long for the table's width wraps.
    auto* note = new QLabel("Dh - Rs  If you can't Double Down, Split or Surrender then Hit or Stand", &picTable);
    note->setObjectName("lblLegendNote");
    // A box 363 pixels wide and two lines high near the felt's bottom, where the long text wraps.
    note->setGeometry(8, 258, kTableArea.width() - 16, 36);
    note->setWordWrap(true);
    note->setFont(BankLook::PanelFont());
    Paint(*note, kFelt, Qt::white);
    // Turning autofill off lets the felt show through, while the palette still gives the white
    // text.
    note->setAutoFillBackground(false);
}

void frmStrategy::BuildButtons() {
    struct ButtonPlace {
        const char* name;
        const char* text;
        int top;
        const char* tip;
    };
    const ButtonPlace places[] = {
        {"cmdHardTotals", "&Hard", 48, ""},
        {"cmdSoftTotals", "&Soft", 80, ""},
        {"cmdPairs", "&Pairs", 112, ""},
        {"cmdLoad", "&Open", 164, "Load a Saved Strategy."},
        {"cmdSave", "&Save as...", 196, "Save the Current Strategy."},
        {"cmdUse", "&Use", 248, "Start Training Mode."},
        {"cmdDontUse", "S&top Using", 280, "Stop Training Mode."},
        {"cmdCancel", "&Cancel", 318, ""},
        {"cmdComputed", "Co&mpute", 352, "Fill the table with the best plays for the house rules and decks in use."},
    };
    // The buttons are found again by object name below, so every name in places must match its
    // connect call; a name findChild cannot find leaves that button unconnected.
    for (const ButtonPlace& place : places)
        BankLook::Button(this, place.name, place.text, {kTableArea.right() + 10, place.top, 68, 28}, place.tip);
    auto button = [this](const char* name) { return findChild<QPushButton*>(name); };
    auto unlessBusy = [this](auto action) {
        return [this, action] {
            if (!CharacterBusy()) action();
        };
    };
    connect(button("cmdHardTotals"), &QPushButton::clicked, this,
            unlessBusy([this] { ShowTable(StrategyKind::Hard, "frmStrategy.cmdHardTotals"); }));
    connect(button("cmdSoftTotals"), &QPushButton::clicked, this,
            unlessBusy([this] { ShowTable(StrategyKind::Soft, "frmStrategy.cmdSoftTotals"); }));
    connect(button("cmdPairs"), &QPushButton::clicked, this,
            unlessBusy([this] { ShowTable(StrategyKind::Pairs, "frmStrategy.cmdPairs"); }));
    connect(button("cmdLoad"), &QPushButton::clicked, this, unlessBusy([this] { OnLoad(); }));
    connect(button("cmdSave"), &QPushButton::clicked, this, unlessBusy([this] { OnSave(); }));
    connect(button("cmdUse"), &QPushButton::clicked, this, unlessBusy([this] { OnUse(); }));
    connect(button("cmdDontUse"), &QPushButton::clicked, this, unlessBusy([this] { OnDontUse(); }));
    connect(button("cmdCancel"), &QPushButton::clicked, this, unlessBusy([this] { reject(); }));
    connect(button("cmdComputed"), &QPushButton::clicked, this, unlessBusy([this] { OnComputed(); }));
}

// Updates on the felt are off only between these two calls, so the relabelling ends in a single
// repaint. The name line is refreshed after updates are turned back on.
void frmStrategy::ShowTable(StrategyKind kind, const char* label) {
    // Relabelling a hundred cells one by one would flicker.
    picTable_->setUpdatesEnabled(false);
    Guarded(label, [&] {
        editor_.ShowTable(kind);
        lblTitle_->setText(QString::fromStdString(editor_.Title()));
        for (int k = 1; k <= StrategyTable::kRows; ++k)
            lblHand_[static_cast<std::size_t>(k - 1)]->setText(QString::fromStdString(editor_.RowHead(k)));
        SetTable();
    });
    picTable_->setUpdatesEnabled(true);
    ShowNameLine();
}

// Each cell gets editor_'s caption and the colours of the code it shows.
void frmStrategy::SetTable() {
    Guarded("frmStrategy.SetTable", [&] {
        for (int cell = 1; cell <= StrategyTable::kCells; ++cell) {
            QLabel& box = *lblChoice_[static_cast<std::size_t>(cell - 1)];
            const std::string caption = editor_.Caption(cell);
            box.setText(QString::fromStdString(caption));
            ColourCell(box, caption);
        }
    });
}

void frmStrategy::ColourCell(QLabel& cell, const std::string& caption) {
    // A text that is no code keeps the colours the cell had.
    if (const auto look = StrategyCodes::Find(caption)) Paint(cell, Rgb(look->background), Rgb(look->text));
}

void frmStrategy::ShowNameLine() { lblStrategyName_->setText(QString::fromStdString(editor_.NameLine())); }

// Only mouse releases on choice cells are handled here. A release outside the cell, as when the
// pointer is dragged off, is swallowed with no change. ClickCell is told whether the left button
// was used, and the clicked cell is relabelled and recoloured.
bool frmStrategy::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease) return QDialog::eventFilter(watched, event);
    auto* box = qobject_cast<QLabel*>(watched);
    const auto found = std::find(lblChoice_.begin(), lblChoice_.end(), box);
    if (found == lblChoice_.end()) return QDialog::eventFilter(watched, event);
    auto* release = static_cast<QMouseEvent*>(event);
    if (!box->rect().contains(release->position().toPoint())) return true;
    const int cell = static_cast<int>(found - lblChoice_.begin()) + 1;
    editor_.ClickCell(cell, release->button() == Qt::LeftButton);
    const std::string caption = editor_.Caption(cell);
    box->setText(QString::fromStdString(caption));
    ColourCell(*box, caption);
    return true;
}

// The wait cursor covers only FillComputed. When nothing is filled, the table and name line are
// left as they are.
void frmStrategy::OnComputed() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool filled = editor_.FillComputed();
    QApplication::restoreOverrideCursor();
    if (!filled) return;
    SetTable();
    ShowNameLine();
}

// The chosen file goes straight to LoadStrategy, and the whole table is shown again, since loading
// can change the shown kind.
void frmStrategy::OnLoad() {
    const std::string file = frmOpenDialog::Choose(this, context_.prompts, OpenDialogRules::kOpen,
                                                   context_.DataFolder(), "Open Basic Strategy", "*.SBS");
    editor_.LoadStrategy(file);
    ShowTable(editor_.Shown(), "frmStrategy.LoadStrategy");
}

// Saving changes only the name, so only the name line is refreshed.
void frmStrategy::OnSave() {
    const std::string file = frmOpenDialog::Choose(this, context_.prompts, OpenDialogRules::kSave,
                                                   context_.DataFolder(), "Save Basic Strategy", "*.SBS");
    editor_.SaveStrategy(file);
    ShowNameLine();
}

// The dialog closes only when editor_.Use() reports success.
void frmStrategy::OnUse() {
    if (editor_.Use()) accept();
}

void frmStrategy::OnDontUse() {
    editor_.StopUsing();
    accept();
}

// The character stands with its right edge at the dialog's centre. The dialog is enabled again
// right after Explain returns.
void frmStrategy::OnHelp() {
    if (CharacterBusy()) return;
    const QRect frame = frameGeometry();
    CharacterHelp::Explain(context_.guide, "frmStrategy.WizardHelp", {frame.left(), frame.top(), frame.width(), frame.height()},
                           CharacterHelp::Placement::RightEdgeAtCentre, kHelpSpeech);
    setEnabled(true);
}

// Escape first stops a busy character's help and is used up doing so. Any other key, or Escape
// when nothing is stopped, goes to QDialog.
void frmStrategy::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && CharacterHelp::StopIfBusy(context_.guide)) return;
    QDialog::keyPressEvent(event);
}

}  // namespace fw
