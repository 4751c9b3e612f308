import pytest


@pytest.fixture
def layout(host):
    """The host with paper space current."""
    host.document.header["$TILEMODE"] = 0
    return host
