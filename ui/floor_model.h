// The floor table for a Qt view: one row per beam of the floor (an unusable
// row with its reason), calculated as karvelo-calc --csv calculates it; the
// identifier, M and V editable, an edit recalculating that row at once; rows
// that stop or fail a check tinted.
#pragma once

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <vector>

#include "tools/floor_table.h"

class FloorModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Line, Member, M, V, Verdict, Scheme, Ld, Strips, FailedChecks, Notes, ColumnCount };
    // Role of a cell's value for sorting: numbers as numbers.
    static constexpr int SortRole = Qt::UserRole + 1;
    // Role of whether a row is one the filter keeps (stops, fails, cannot be used).
    static constexpr int TroubleRole = Qt::UserRole + 2;

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    void SetRows(std::vector<karvelo::cli::FloorRow> rows);
    void Append(karvelo::cli::FloorRow row);
    const std::vector<karvelo::cli::FloorRow>& Rows() const { return rows_; }

signals:
    // A cell was edited and its row calculated again.
    void edited();

private:
    std::vector<karvelo::cli::FloorRow> rows_;
};

// Sorting by the cells' values, and the filter "不满足 / 计算中止" only.
class FloorFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit FloorFilter(QObject* parent = nullptr);
    void SetTroubleOnly(bool on);
    bool TroubleOnly() const { return troubleOnly_; }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

private:
    bool troubleOnly_ = false;
};
