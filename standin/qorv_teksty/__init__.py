"""The suite's texts, in Polish for every market. A key is "<topic>.<name>"; each topic has a file here."""

import importlib


def T(key, market=None):
    topic, _, name = key.partition(".")
    return importlib.import_module(f"{__name__}.{topic}").TEXTS[name]
