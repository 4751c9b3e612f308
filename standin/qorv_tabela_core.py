"""The suite's table renderer.

A table is one entity of model space: a reference to a block of its own, hanging from its upper-left corner.
The block holds the title first and then the cells, column by column.
"""

from itertools import accumulate

from ezdxf.enums import TextEntityAlignment

from pyvomt.pyqxrx import QxDb, QxDbObjectId
from pyvomt.pyqxrx.entities import TABLE_APP
from pyvomt.pyqxrx.objects import is_free
from tolvaris.monitor import host_call
from tolvaris.session import session

BY_BLOCK = {"color": 0}  # so that the table shows the colour of its entity
LETTER_WIDTH = 0.9  # of the text height
ROW_HEIGHT = 2.0


def _width(texts, height):
    return (max(map(len, texts), default=0) * LETTER_WIDTH + 1.0) * height


def _fill(block, title, columns, height, widths, colours=()):
    rows = max(map(len, columns))
    xs = [0.0, *accumulate(widths)]
    ys = [-row * ROW_HEIGHT * height for row in range(rows + 2)]

    def write(text, x, width, row, colour=None):
        fitted = min(1.0, width / _width([text], height))  # a long text is narrowed to its cell
        cell = block.add_text(text, dxfattribs={**BY_BLOCK, "height": height, "width": fitted})
        cell.set_placement((x + height / 2, (ys[row] + ys[row + 1]) / 2), align=TextEntityAlignment.MIDDLE_LEFT)
        if colour is not None:
            cell.rgb = colour.rgb

    write(title, 0.0, xs[-1], 0)
    for x, width, column in zip(xs, widths, columns):
        for row in range(rows):
            colour = colours[row - 1] if 0 < row <= len(colours) else None
            write(column[row] if row < len(column) else "", x, width, row + 1, colour)
    for y in ys:
        block.add_line((0.0, y), (xs[-1], y), dxfattribs=BY_BLOCK)
    for x in xs:
        block.add_line((x, ys[0] if x in (0.0, xs[-1]) else ys[1]), (x, ys[-1]), dxfattribs=BY_BLOCK)


def _draw(x, y, title, columns, height, widths, colours=()):
    drawing = session.drawing
    space = drawing.model_space
    if not is_free(space.block_record, QxDb.kForWrite):
        return None
    block = drawing.document.blocks.new_anonymous_block("U")
    _fill(block, title, columns, height, widths, colours)
    table = space.add_blockref(block.name, (x, y), dxfattribs={"layer": drawing.current_layer})
    if TABLE_APP not in drawing.document.appids:
        drawing.document.appids.add(TABLE_APP)
    table.set_xdata(TABLE_APP, [(1070, len(columns))])
    return QxDbObjectId(drawing, table.dxf.handle)


def content(table):
    """The title and the columns of a table's ezdxf entity."""
    title, *cells = (text.dxf.text for text in table.block().query("TEXT"))
    rows = len(cells) // table.get_xdata(TABLE_APP)[0].value
    return title, [cells[first : first + rows] for first in range(0, len(cells), rows)]


@host_call(False)
def rysuj_tabele(x, y, title, columns, height, max_znaki=None, kolory=None):
    limits = max_znaki or [None] * len(columns)
    widths = [_width([text[:limit] for text in column], height) for column, limit in zip(columns, limits)]
    return _draw(x, y, title, columns, height, widths, kolory or ()) is not None


@host_call((False, None))
def rysuj_tabele_anchor(x, y, title, columns, height, szer_kol):
    table = _draw(x, y, title, columns, height, szer_kol)
    return table is not None, table


@host_call(False)
def aktualizuj_tabele(table_id, columns, height, szer_kol):
    table = table_id.resolve()
    if table is None or table_id.drawing.is_locked(table) or not is_free(table, QxDb.kForWrite):
        return False
    title, _ = content(table)
    table.block().delete_all_entities()
    _fill(table.block(), title, columns, height, szer_kol)
    table.set_xdata(TABLE_APP, [(1070, len(columns))])
    return True
