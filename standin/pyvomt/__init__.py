"""The host's Python binding, as far as the suite uses it."""
