"""The COM client, attached to the stand-in host's own drawing."""
