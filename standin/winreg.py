"""The current user's registry, kept in a file so that it lasts from one run to the next."""

import ast
import errno

from tolvaris.monitor import host_call, monitor
from tolvaris.session import session

HKEY_CURRENT_USER = 0x80000001
KEY_READ, KEY_SET_VALUE, KEY_WRITE, KEY_ALL_ACCESS = 0x20019, 0x2, 0x20006, 0xF003F
REG_NONE, REG_SZ, REG_EXPAND_SZ, REG_BINARY, REG_DWORD, REG_DWORD_BIG_ENDIAN = range(6)
REG_MULTI_SZ, REG_QWORD = 7, 11


class _Key:
    def __init__(self, path, writable):
        self.path, self.writable = path, writable
        monitor.hold(self)

    def __repr__(self):
        return "the registry key " + "\\".join(self.path)

    def __enter__(self):
        return self

    def __exit__(self, *error):
        CloseKey(self)


def _load():
    """A key is {"keys": {name: key}, "values": {name: (data, type)}}."""
    file = session.home / "registry.txt"
    return ast.literal_eval(file.read_text("utf-8")) if file.exists() else {"keys": {}, "values": {}}


def _store(root):
    session.home.mkdir(parents=True, exist_ok=True)
    (session.home / "registry.txt").write_text(repr(root), "utf-8")


def _spelling(names, name):
    """Names match in any letter case and keep the one that they were made with."""
    return next((known for known in names if known.lower() == name.lower()), name)


def _entry(entries, name):
    try:
        return entries[_spelling(entries, name)]
    except KeyError:
        raise FileNotFoundError(errno.ENOENT, "no such key or value", name) from None


def _node(root, path):
    for name in path:
        root = _entry(root["keys"], name)
    return root


def _path(parent, sub_key):
    return [*getattr(parent, "path", ()), *filter(None, sub_key.split("\\"))]


def _nth(entries, index):
    if index >= len(entries):
        raise OSError(errno.EINVAL, "no more data")
    return list(entries)[index]


def _as_read_back(data, kind):
    if kind in (REG_SZ, REG_EXPAND_SZ):
        return (data or "").partition("\0")[0]
    if kind in (REG_DWORD, REG_QWORD):
        return data or 0
    return list(data or ()) if kind == REG_MULTI_SZ else data or None


@host_call()
def OpenKey(parent, sub_key, reserved=0, access=KEY_READ):
    _node(_load(), _path(parent, sub_key))
    return _Key(_path(parent, sub_key), writable=bool(access & KEY_SET_VALUE))


@host_call()
def CreateKey(parent, sub_key):
    node = root = _load()
    for name in _path(parent, sub_key):
        node = node["keys"].setdefault(_spelling(node["keys"], name), {"keys": {}, "values": {}})
    _store(root)
    return _Key(_path(parent, sub_key), writable=True)


@host_call(releases=True)
def CloseKey(key):
    monitor.release(key)


@host_call()
def EnumKey(key, index):
    return _nth(_node(_load(), key.path)["keys"], index)


@host_call()
def EnumValue(key, index):
    name, (data, kind) = _nth(_node(_load(), key.path)["values"].items(), index)
    return name, data, kind


@host_call()
def QueryValueEx(key, name):
    return _entry(_node(_load(), key.path)["values"], name)


@host_call()
def SetValueEx(key, name, reserved, kind, data):
    if not key.writable:
        raise PermissionError(errno.EACCES, "the key is open for reading")
    if kind == REG_DWORD and not 0 <= (data or 0) < 2**32:
        raise OverflowError("int too big to convert")
    root = _load()
    values = _node(root, key.path)["values"]
    values[_spelling(values, name)] = (_as_read_back(data, kind), kind)
    _store(root)
