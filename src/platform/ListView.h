#pragma once

#include "platform/ImageList.h"

#include <QAbstractListModel>
#include <QList>
#include <QListView>
#include <QPixmap>

#include <memory>

// One row of a ListView: its text, the number of its small icon in the
// list's image list (0 for none) and a hidden text for the program's own use.
struct ListItem {
    QString text;
    int icon = 0;
    QString tag;
};

// Rows that are made when they are first shown or read, so that a long list
// fills at the cost of its row count alone.
class ListItemSource {
public:
    virtual ~ListItemSource() = default;
    virtual qsizetype count() const = 0;
    virtual ListItem item(qsizetype index) const = 0;
};

// The rows of a ListView, kept in one array so that a batch of rows is
// inserted with a single notification.
class ListItemModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void setIcons(const ImageList* images);
    void insertItems(int at, const QList<ListItem>& items);
    void appendItems(std::shared_ptr<const ListItemSource> source);
    void removeItem(int at);
    void clear();
    const ListItem& item(int at) const;
    void setItem(int at, const ListItem& item);

private:
    struct Row {
        mutable ListItem item;
        mutable qint32 source = -1; // index into m_sources while the row is not yet made
        qsizetype key = 0;
    };
    void reserveFor(qsizetype extra);

    QList<Row> m_rows;
    QList<std::shared_ptr<const ListItemSource>> m_sources;
    // A copy of the view's image list; icon k, at k - 1, is made when a row
    // first shows it.
    ImageList m_images{{}, {}};
    mutable QList<QPixmap> m_icons;
};

// A list view with small icons, one row per item and several rows selectable.
// Rows are numbered from 1. The current item and the per-row selected flags
// are separate: making a row current does not mark it selected. Mouse
// positions are reported in pixels, keys as classic key codes.
class ListView : public QListView {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);
    ~ListView() override;

    void setImageList(const ImageList* images);
    // Every row is as wide as its one column, in pixels; texts beyond it are
    // elided. 0 makes the column as wide as the list.
    void setColumnWidth(int pixels);
    int columnWidth() const { return m_columnWidth; }

    int count() const;
    // Inserts a row so that it becomes row `row` (1..count + 1); any other
    // number appends.
    void insertItem(int row, const QString& text, int icon, const QString& tag = QString());
    void addItem(const QString& text, int icon, const QString& tag = QString());
    // Append all the rows at once.
    void addItems(const QList<ListItem>& items);
    void addItems(std::shared_ptr<const ListItemSource> source);
    void removeItem(int row);
    void clear();

    QString itemText(int row) const;
    int itemIcon(int row) const;
    QString itemTag(int row) const;
    void setItemTag(int row, const QString& tag);

    // 0 when there is no current item.
    int currentRow() const;
    void setCurrentRow(int row);
    bool isRowSelected(int row) const;
    void setRowSelected(int row, bool selected);
    // The highest row marked selected, 0 when none is.
    int lastSelectedRow() const;

signals:
    void Click();
    void DblClick();
    // keyCode in-out: set to 0 to discard the key.
    void KeyDown(int& keyCode, int shift);
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void GotFocus();
    void LostFocus();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool validRow(int row) const { return row >= 1 && row <= count(); }
    void windowFocusChanged(QWidget* old, QWidget* now);

    ListItemModel* m_model;
    int m_columnWidth = 0;
    bool m_pressed = false;
    // The list had the focus when its window lost it to a popup or another window.
    bool m_heldAsWindowWent = false;
    // Ended with the list itself: the QWidget part that outlives it still
    // moves the focus away, and the signal must not reach a list that is gone.
    QMetaObject::Connection m_focusWatch;
};
