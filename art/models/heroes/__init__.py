"""The four heroes."""
