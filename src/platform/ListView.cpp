/*
 * Presents rows numbered from 1 over a model that counts from 0; the view checks and converts each
 * row number before the model sees it. The model stores finished rows, or references to a source
 * that are resolved when a row is first read. Input handlers let the base class act first and then
 * emit the classic signals, except for keys, which a receiver may discard beforehand. Focus
 * signals are held back while the window is away, and later events decide whether the list really
 * lost the focus.
 */
#include "platform/ListView.h"

#include "platform/ImageList.h"
#include "platform/KeyCodes.h"
#include "platform/PictureBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

int ListItemModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

// The index must be in range. The reference points into the row storage, so it holds only until
// the rows change.
const ListItem& ListItemModel::item(int at) const {
    const Row& row = m_rows[at];
    if (row.source >= 0) {
        row.item = m_sources[row.source]->item(row.key);
        // Marks the row as made, so the source is asked once per row and later reads use the
        // stored item.
        row.source = -1;
    }
    return row.item;
}

QVariant ListItemModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const ListItem& it = item(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return it.text;
    case Qt::DecorationRole:
        if (it.icon < 1 || it.icon > m_icons.size())
            return {};
        // The pixmap is made once and then shared by all rows with this icon number.
        if (m_icons[it.icon - 1].isNull())
            m_icons[it.icon - 1] = m_images.masked(it.icon);
        return m_icons[it.icon - 1];
    case Qt::UserRole:
        return it.tag;
    default:
        return {};
    }
}

void ListItemModel::setIcons(const ImageList* images) {
    // This is a copy: images added to the caller's list afterwards do not show until the list is
    // set again.
    m_images = images ? *images : ImageList({}, {});
    m_icons = QList<QPixmap>(m_images.count());
    // An empty list has no first or last index to report.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1), {Qt::DecorationRole});
}

// Grows the rows' storage by at least half, so that rows added one by one
// do not copy the whole list each time.
void ListItemModel::reserveFor(qsizetype extra) {
    // With 100 rows in a capacity of 100, adding one needs 101 but reserves 150, so the next 49
    // rows cause no copying.
    const qsizetype needed = m_rows.size() + extra;
    if (needed > m_rows.capacity())
        m_rows.reserve(std::max(needed, m_rows.capacity() + m_rows.capacity() / 2));
}

void ListItemModel::insertItems(int at, const QList<ListItem>& items) {
    if (items.isEmpty())
        return;
    beginInsertRows({}, at, at + int(items.size()) - 1);
    if (at == m_rows.size()) {
        reserveFor(items.size());
        for (const ListItem& it : items)
            m_rows.append(Row{it, -1, 0});
    } else {
        // Each insertion moves the later rows up by one, and at + i keeps the new rows in their
        // given order.
        for (qsizetype i = 0; i < items.size(); ++i)
            m_rows.insert(at + i, Row{items[i], -1, 0});
    }
    endInsertRows();
}

void ListItemModel::appendItems(std::shared_ptr<const ListItemSource> source) {
    const qsizetype count = source ? source->count() : 0;
    if (count == 0)
        return;
    const int first = int(m_rows.size());
    beginInsertRows({}, first, first + int(count) - 1);
    // The number is taken before the append, so it is the index the source is about to get. Rows
    // refer to their source by this index, so single sources must not be removed from m_sources.
    const auto id = qint32(m_sources.size());
    m_sources.append(std::move(source));
    reserveFor(count);
    for (qsizetype k = 0; k < count; ++k)
        m_rows.append(Row{{}, id, k});
    endInsertRows();
}

void ListItemModel::removeItem(int at) {
    beginRemoveRows({}, at, at);
    m_rows.removeAt(at);
    endRemoveRows();
}

void ListItemModel::clear() {
    beginResetModel();
    m_rows.clear();
    // The sources can go only together with the rows, as unmade rows still refer to them by index.
    m_sources.clear();
    endResetModel();
}

void ListItemModel::setItem(int at, const ListItem& item) {
    // A source of -1 also detaches a row that was not yet made, so the source cannot overwrite the
    // new item later.
    m_rows[at] = Row{item, -1, 0};
    emit dataChanged(index(at), index(at));
}

namespace {

// All rows have one size, worked out without laying out any row's text, so
// that adding a row does not cost a text layout of its own.
class RowDelegate : public QStyledItemDelegate {
public:
    explicit RowDelegate(ListView* list) : QStyledItemDelegate(list), list(list) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        const int width = list->columnWidth() > 0 ? list->columnWidth() : list->viewport()->width();
        // The taller of text and icon decides, plus two pixels: 13-pixel text beside a 16-pixel
        // icon gives rows of 18.
        const int height = std::max(option.fontMetrics.height(), list->iconSize().height()) + 2;
        return QSize(width, height);
    }

private:
    ListView* list;
};

} // namespace

ListView::ListView(QWidget* parent) : QListView(parent), m_model(new ListItemModel(this)) {
    setModel(m_model);
    setItemDelegate(new RowDelegate(this));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setMouseTracking(true);
    // The list gets no event of its own when its window returns with another control focused, so
    // it watches the focus of the whole application.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, &ListView::windowFocusChanged);
}

ListView::~ListView() {
    disconnect(m_focusWatch);
}

void ListView::setImageList(const ImageList* images) {
    m_model->setIcons(images);
    if (images)
        setIconSize(images->imageSize());
}

void ListView::setColumnWidth(int pixels) {
    m_columnWidth = pixels;
    scheduleDelayedItemsLayout();
}

int ListView::count() const {
    return m_model->rowCount();
}

void ListView::insertItem(int row, const QString& text, int icon, const QString& tag) {
    // With three rows, row 2 goes in at index 1, while 4, 0 or any other number outside 1 to 3
    // appends at index 3.
    const int at = validRow(row) ? row - 1 : count();
    m_model->insertItems(at, {ListItem{text, icon, tag}});
}

void ListView::addItem(const QString& text, int icon, const QString& tag) {
    insertItem(0, text, icon, tag);
}

void ListView::addItems(const QList<ListItem>& items) {
    m_model->insertItems(count(), items);
}

void ListView::addItems(std::shared_ptr<const ListItemSource> source) {
    m_model->appendItems(std::move(source));
}

void ListView::removeItem(int row) {
    if (validRow(row))
        m_model->removeItem(row - 1);
}

void ListView::clear() {
    m_model->clear();
}

QString ListView::itemText(int row) const {
    return validRow(row) ? m_model->item(row - 1).text : QString();
}

int ListView::itemIcon(int row) const {
    return validRow(row) ? m_model->item(row - 1).icon : 0;
}

QString ListView::itemTag(int row) const {
    return validRow(row) ? m_model->item(row - 1).tag : QString();
}

void ListView::setItemTag(int row, const QString& tag) {
    if (!validRow(row))
        return;
    ListItem it = m_model->item(row - 1);
    it.tag = tag;
    // The changed copy goes back through setItem() so that the view is told of it.
    m_model->setItem(row - 1, it);
}

int ListView::currentRow() const {
    const QModelIndex current = selectionModel()->currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

void ListView::setCurrentRow(int row) {
    if (!validRow(row))
        return;
    // NoUpdate moves the current item without changing which rows are selected.
    selectionModel()->setCurrentIndex(m_model->index(row - 1), QItemSelectionModel::NoUpdate);
}

bool ListView::isRowSelected(int row) const {
    return validRow(row) && selectionModel()->isRowSelected(row - 1, QModelIndex());
}

void ListView::setRowSelected(int row, bool selected) {
    if (!validRow(row))
        return;
    selectionModel()->select(m_model->index(row - 1), selected ? QItemSelectionModel::Select
                                                               : QItemSelectionModel::Deselect);
}

int ListView::lastSelectedRow() const {
    int last = 0;
    // Ranges come in no set order, so each one is compared. Rows 2 to 3 and row 7 have bottoms 2
    // and 6, which gives 7.
    for (const QItemSelectionRange& range : selectionModel()->selection())
        last = std::max(last, range.bottom() + 1);
    return last;
}

void ListView::mousePressEvent(QMouseEvent* event) {
    // The base class goes first, so receivers of MouseDown find the current row and selection
    // already updated.
    QListView::mousePressEvent(event);
    m_pressed = true;
    const QPointF pos = event->position();
    emit MouseDown(PictureBox::buttonNumber(event->button()),
                   PictureBox::shiftState(event->modifiers()), pos.x(), pos.y());
}

void ListView::mouseReleaseEvent(QMouseEvent* event) {
    QListView::mouseReleaseEvent(event);
    // A click needs a press before it and a release inside the list; dragging out and letting go
    // raises none.
    const bool click = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit Click();
}

void ListView::mouseDoubleClickEvent(QMouseEvent* event) {
    QListView::mouseDoubleClickEvent(event);
    emit DblClick();
}

void ListView::mouseMoveEvent(QMouseEvent* event) {
    QListView::mouseMoveEvent(event);
    const QPointF pos = event->position();
    emit MouseMove(PictureBox::buttonsHeld(event->buttons()),
                   PictureBox::shiftState(event->modifiers()), pos.x(), pos.y());
}

void ListView::keyPressEvent(QKeyEvent* event) {
    int code = classicKeyCode(*event);
    if (code != 0) {
        emit KeyDown(code, PictureBox::shiftState(event->modifiers()));
        // The signal passes the code by reference, so a receiver may have set it to 0. Accepting
        // the event here keeps the discarded key from the list and from its parent.
        if (code == 0) {
            event->accept();
            return;
        }
    }
    QListView::keyPressEvent(event);
}

namespace {

// A popup menu over the list, or another window taking over for a while,
// takes the focus away from the list's window, not from the list.
bool windowChange(const QFocusEvent& event) {
    return event.reason() == Qt::PopupFocusReason || event.reason() == Qt::ActiveWindowFocusReason;
}

} // namespace

// Focus that comes back with its window is no change of focus when the list
// held it as the window went; otherwise the focus really moved to the list,
// as when a click on the list brings its window back.
void ListView::focusInEvent(QFocusEvent* event) {
    QListView::focusInEvent(event);
    // The flag is read before it is cleared, because it tells a returning window from a real move
    // of the focus.
    const bool cameBack = m_heldAsWindowWent && windowChange(*event);
    m_heldAsWindowWent = false;
    if (!cameBack)
        emit GotFocus();
}

void ListView::focusOutEvent(QFocusEvent* event) {
    QListView::focusOutEvent(event);
    if (windowChange(*event)) {
        // LostFocus waits: focusInEvent() drops it if the list gets the focus back, and
        // windowFocusChanged() sends it if another control does.
        m_heldAsWindowWent = true;
        return;
    }
    m_heldAsWindowWent = false;
    emit LostFocus();
}

// The list's window came back with another control focused: the list lost
// the focus while its window was away.
void ListView::windowFocusChanged(QWidget*, QWidget* now) {
    // Null means that no widget of the application has the focus, and a widget in another window
    // settles nothing yet. The list's own return is left to focusInEvent().
    if (!m_heldAsWindowWent || !now || now == this || now->window() != window())
        return;
    m_heldAsWindowWent = false;
    emit LostFocus();
}
