/*
 * A table model over a vector of FloorRow, plus a proxy that sorts it and can hide rows without
 * trouble. Each row shows its source, member, and M and V as typed, then fields of its result
 * summary. Rows are tinted by whether they could not be read, stopped or failed. Member, M and V
 * of beam rows are editable; edits go through SetText and raise edited. SetRows replaces all rows
 * with a model reset, and Append adds one at the end.
 */
#include "ui/floor_model.h"

#include <QColor>
#include <QFileInfo>
#include <limits>

#include "calc/number_text.h"

using karvelo::cli::FloorRow;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The tints of rows: a calculation that stopped, a design that fails, a row
// that cannot be used.
const QColor kStopTint(255, 205, 205);
const QColor kFailTint(255, 236, 190);
const QColor kUnusableTint(222, 222, 222);

// The text input each editable column sets.
const char* KeyOf(int column) {
    // Null marks a column that cannot be edited; flags and setData both rely on it.
    switch (column) {
    case FloorModel::Member: return "BaseNameEdit";
    case FloorModel::M: return "MEdit";
    case FloorModel::V: return "VEdit";
    default: return nullptr;
    }
}

QString NotesOf(const FloorRow& row) {
    if (row.kind == FloorRow::Kind::Unusable) return QStringLiteral("无法读入：") + Q(row.reason.chinese);
    QStringList notes;
    for (const auto& w : row.warnings) notes << Q(w.message.chinese);
    return notes.join(QStringLiteral("；"));
}

QString Where(const FloorRow& row) {
    // A row without a source file came from the window. Others show the file name and line, as in
    // floor.txt:12.
    if (row.source.empty()) return QStringLiteral("（窗口）");
    return QFileInfo(Q(row.source)).fileName() + ":" + QString::number(row.line);
}

}  // namespace

int FloorModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int FloorModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant FloorModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    // One title per column, in the column enumeration's order.
    static const char* const kTitles[ColumnCount] = {"行",       "构件编号", "M (kN·m)", "V (kN)",     "结论",
                                                     "加固方案", "Ld",       "抗剪条带", "不满足的验算", "说明"};
    return QString::fromUtf8(kTitles[section]);
}

QVariant FloorModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const FloorRow& row = rows_[static_cast<std::size_t>(index.row())];
    const bool beam = row.kind == FloorRow::Kind::Beam;
    const int c = index.column();
    // True for a row that cannot be read, stopped or fails. FloorFilter reads it from column 0.
    if (role == TroubleRole) return !beam || row.result.stopped || row.result.failed;
    if (role == Qt::BackgroundRole) {
        if (!beam) return kUnusableTint;
        if (row.result.stopped) return kStopTint;
        if (row.result.failed) return kFailTint;
        return {};
    }
    if (role == SortRole) {
        if (c == Line) return QVariant::fromValue<qlonglong>(row.line);
        // M and V sort by the number parsed the calculation's way, not by text, so 100 sorts after
        // 20. Unusable rows get infinity and come after every beam in ascending order.
        if (c == M || c == V)  // as the calculation reads them; rows that cannot be used last
            return beam ? karvelo::ParseNumber(c == M ? row.input.MEdit : row.input.VEdit).value
                        : std::numeric_limits<double>::infinity();
        // Other columns sort by their displayed text.
        return data(index, Qt::DisplayRole).toString();
    }
    if (role == Qt::ToolTipRole && c == Notes) return NotesOf(row);
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    if (c == Line) return Where(row);
    if (c == Notes) return NotesOf(row);
    if (!beam) {
        if (c == Member) return Q(row.identifier);
        if (c == Verdict) return QStringLiteral("无法读入");
        return {};
    }
    switch (c) {
    case Member: return Q(row.input.BaseNameEdit);
    case M: return Q(row.input.MEdit);
    case V: return Q(row.input.VEdit);
    default: break;
    }
    const auto& summary = row.result.summary;
    // Columns from Verdict onward map onto the summary starting at kVerdict: Verdict reads
    // summary[kVerdict], the next column kVerdict+1. A shorter summary leaves the cell empty.
    const int at = c - Verdict + karvelo::cli::kVerdict;
    return at < static_cast<int>(summary.size()) ? Q(summary[static_cast<std::size_t>(at)]) : QString();
}

Qt::ItemFlags FloorModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Editable only where KeyOf names an input and the row is a beam, so unreadable rows stay
    // read-only.
    if (index.isValid() && KeyOf(index.column()) && rows_[static_cast<std::size_t>(index.row())].kind == FloorRow::Kind::Beam)
        f |= Qt::ItemIsEditable;
    return f;
}

bool FloorModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid()) return false;
    const char* key = KeyOf(index.column());
    FloorRow& row = rows_[static_cast<std::size_t>(index.row())];
    // SetText decides whether the text is taken. On refusal nothing changes and no signal is sent.
    if (!key || !karvelo::cli::SetText(row, key, value.toString().toStdString())) return false;
    // The whole row is reported changed, not only the edited cell.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), ColumnCount - 1));
    emit edited();
    return true;
}

void FloorModel::SetRows(std::vector<FloorRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void FloorModel::Append(FloorRow row) {
    const int at = rowCount();
    beginInsertRows({}, at, at);
    rows_.push_back(std::move(row));
    endInsertRows();
}

FloorFilter::FloorFilter(QObject* parent) : QSortFilterProxyModel(parent) { setSortRole(FloorModel::SortRole); }

void FloorFilter::SetTroubleOnly(bool on) {
    troubleOnly_ = on;
    // Re-runs filterAcceptsRow on every source row with the new setting.
    invalidateFilter();
}

bool FloorFilter::filterAcceptsRow(int row, const QModelIndex& parent) const {
    if (!troubleOnly_) return true;
    // Every column answers TroubleRole the same way, so column 0 stands for the row.
    return sourceModel()->index(row, 0, parent).data(FloorModel::TroubleRole).toBool();
}
